// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PathNames.h"

#include <QString>
#include <QStringList>

class CommonDialog;

// The paths of a file dialog's result, in the dialog's order: one chosen file as the dialog
// returned it, untouched; several as the folder, a separator and each name, normalised (which
// turns the doubled separator after the root folder into one). Nothing after Cancel.
QStringList ChosenFiles(const QString& dialogResult, QChar separator = nativeSeparator());

// Opens the dialog; false when the chosen names did not fit its name buffer. Any other failure
// passes up.
bool ShowOpenWithinBuffer(CommonDialog& dialog);

// "Add Files To Search": the dialog's settings and the answer to a too large selection.
void SetUpAddFilesDialog(CommonDialog& dialog);
QString TooManyFilesMessage();
