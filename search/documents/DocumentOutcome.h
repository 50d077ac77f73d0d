// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// What reading the text a file holds as a document or compressed file gave. Unreadable covers
// damaged, encrypted and over-limit files alike: they are judged by their bytes.
enum class DocumentOutcome { Found, Lacks, Unreadable, Abandoned };

// Asked between two pieces of work; false abandons the file (the run was stopped).
using KeepReadingDocument = std::function<bool()>;
