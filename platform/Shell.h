// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

// Opens a web address, a local file or a local folder with the desktop's default handler, and
// shows a file in the file manager. No command line is ever built, so nothing in the target can
// change what runs.
class Shell {
  public:
    virtual ~Shell() = default;
    virtual void open(const QUrl& target) = 0;
    // Shows the file selected in its folder in the desktop's file manager; where no file manager
    // takes the request, opens the folder instead. Returns before the file manager answers.
    virtual void showItem(const QUrl& file, const QUrl& folder) = 0;
};
