// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Services.h"

#include <QString>

class ListItems;

// The sample files beside the program. At the first start the program records which sample
// files are there, scrambled, in the setting "Snapshot"; "Load Sample/Example Files" adds the
// recorded files that still exist to the input list and offers to open their folder. The looks
// at the samples folder are made off the window's thread (FileSystemCaller).

// The setting that holds the record.
inline const QString SampleSnapshotKey = QStringLiteral("Snapshot");

// The key that scrambles the sample record. It only keeps the list of sample paths from being
// read or edited at a glance in the settings file; it protects no secret.
inline constexpr char SampleRecordKey[] = "brindlex";
// The phrase the sample button puts into the phrase box.
inline constexpr char SamplePhrase[] = "This text is not inside";

// The folder of the sample files: the program's folder and "/Samples".
QString SamplesFolder(const QString& programFolder);

// Records the sample files present now (their full paths joined by "|", scrambled) in
// "Snapshot". A folder that is missing or empty records the empty text, so the next start
// records again. Names holding "|" are left out: the record could not tell them apart.
void TakeSampleSnapshot(Services& services);

// Appends the recorded sample files that exist and are not yet in the list, then asks whether to
// open the samples folder. A record edited by hand or cut short adds only paths that exist.
void LoadSampleFiles(Services& services, ListItems& list, const QString& caption);

// True when some row of the list has exactly this text (case counts).
bool ListHasEntry(const ListItems& list, const QString& text);

// Scrambling works on the codes of the text in the code page (under UTF-8: its bytes), each
// from 1 to 255: the key's codes are added in turn, wrapping past 255, and each resulting code
// is stored as the code page's character of that code (under UTF-8: code point 1 to 255). So
// the scrambled text has one character per code, and unscrambling gives back every code from 1
// to 255. A character of the scrambled text that no code stands for (possible only in a value
// edited by hand) counts as "?". Both yield to the event loop once per code.
QString ScrambleText(const QString& text, const QString& key, const CodePage& codePage,
                     EventLoop& loop);
QString UnscrambleText(const QString& text, const QString& key, const CodePage& codePage,
                       EventLoop& loop);
