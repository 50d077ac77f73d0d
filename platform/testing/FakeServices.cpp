// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/FakeServices.h"

#include "platform/FileSystem.h"
#include "platform/Processors.h"

#include <QDir>

FakeServices::FakeServices(const QByteArray& codePage)
    : programFolder_(dir_.path() + QStringLiteral("/program")),
      settingsFile_(dir_.path() + QStringLiteral("/settings.ini")), codePage_(codePage) {
    // The doubles' boxes and dialogs hold the window as the real ones do.
    const HoldWhileOpen hold = [this] { return std::make_shared<BoxModality::Box>(modality); };
    // Both doubles share one maker, so every open box or dialog holds a fresh Box over the same
    // modality member.
    boxes.holdWhileOpen = hold;
    dialogs.holdWhileOpen = hold;
    QDir().mkpath(programFolder_);
    // rebuild builds Services from *settings, so the store must exist before it runs.
    settings = std::make_unique<SettingsStore>(settingsFile_);
    rebuild();
}

void FakeServices::reopenSettings() {
    // The old store is replaced, so rebuild runs again to give Services the new one.
    settings = std::make_unique<SettingsStore>(settingsFile_);
    rebuild();
}

void FakeServices::rebuild() {
    // The file-name code page is set before Services is built, from the same name that Services is
    // handed.
    useFileNameCodePage(CodePage::named(codePage_));
    services_ = std::make_unique<Services>(Services{boxes, dialogs, modality, clipboard, shell,
                                                    random, loop, desktop, *settings,
                                                    CodePage::named(codePage_), programFolder_,
                                                    availableProcessors()});
}
