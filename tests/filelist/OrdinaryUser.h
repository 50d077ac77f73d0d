// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <unistd.h>

// Permissions bind root only by name: while this lives, a test that runs as root acts as an
// ordinary user, so that a file or folder without read permission is one. The files it reaches
// must be open to others (0755 folders).
class OrdinaryUser {
  public:
    OrdinaryUser() {
        if (::geteuid() == 0)
            switched_ = ::seteuid(65534) == 0;
    }
    ~OrdinaryUser() {
        if (switched_ && ::seteuid(0) != 0)
            qFatal("cannot return to the test's own user");
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

  private:
    bool switched_ = false;
};
