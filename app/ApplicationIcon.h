// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The sizes the program's icon is drawn in, as the desktop's icon theme has them.
inline constexpr int ApplicationIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon in every size it is drawn in, from the pictures built into the program.
QIcon applicationIcon();
