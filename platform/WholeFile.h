// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The whole content of a small file the program reads beside itself (the skin, the pointers),
// read as every file it reads is: only a regular file is opened. Fails with a PlatformError.
QByteArray readWholeFile(const QString& path);
