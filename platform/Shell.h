// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

// Opens a web address or a local folder with the desktop's default handler. No command line
// is ever built, so nothing in the target can change what runs.
class Shell {
  public:
    virtual ~Shell() = default;
    virtual void open(const QUrl& target) = 0;
};
