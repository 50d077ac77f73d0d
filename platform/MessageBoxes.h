// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Warning };
enum class MsgAnswer { Ok, Yes, No };

// Modal message boxes and input boxes. Texts may hold carriage returns; they show as line breaks.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                 const QString& caption) = 0;
    // The typed text on OK; the empty string on Cancel.
    virtual QString inputBox(const QString& prompt, const QString& caption,
                             const QString& defaultText) = 0;
};
