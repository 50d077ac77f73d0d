// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The product's full name, from which the application title is cut.
inline constexpr const char* ProductName = "Vantorel 2021";
// The maker's web site and contact page.
inline constexpr const char* MakerWebSite = "https://www.quillmark.example/";
inline constexpr const char* MakerContactPage = "https://www.quillmark.example/contact/";

// Cuts whole words from the end of a product name: the last blank and everything after it goes
// at least once, and again while the rest is longer than 40 characters. A name without a blank
// stays whole.
QString applicationTitleOf(const QString& productName);
