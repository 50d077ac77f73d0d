#include "search/SearchRun.h"

#include "platform/PathNames.h"
#include "platform/TextBox.h"
#include "search/FileSearcher.h"
#include "search/PhraseBoxText.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QStringBuilder>

namespace {

const QString StopCaption = QStringLiteral("Stop");
const QLatin1String ProcessingPrefix("Processing: ");

// How long the run reads one file before it lets the window's events run again: a file that
// takes long to read (a huge one, a slow disk, an endless pseudo-file) keeps the window
// painting and a click on "Stop" taken within a blink.
constexpr qint64 ReadYieldInterval = 25;

void showMessage(SearchRunWindow& w, const QString& text) {
    w.services.boxes.messageBox(text, MsgButtons::Ok, MsgIcon::None, w.applicationTitle);
}

// The run over the entries that the input list holds when it starts.
void runOverInputList(SearchRunWindow& w) {
    auto& g = w.guarded;
    int count = 0;
    g(116, [&] { count = w.inputList.itemCount(); });
    FileSearcher searcher(w.services.codePage);
    PhraseBoxText phrase(w.phraseBox);
    QElapsedTimer sinceYield;
    const FileSearcher::KeepReading keepReading = [&] {
        if (sinceYield.elapsed() >= ReadYieldInterval) {
            // The file takes long: the bar names it now rather than when its next show is due.
            w.progressBar.showPending();
            w.services.loop.yield();
            w.showHourglass(true);
            sinceYield.start();
        }
        return !w.stopRequested;
    };
    for (int i = 1; i <= count; ++i) {
        // Entries removed during the run end it at the list's end.
        if (i > w.inputList.itemCount())
            break;
        QString path;
        g(118, [&] { path = w.inputList.itemText(i); });
        g(120, [&] {
            const double share = static_cast<double>(i) / w.inputList.itemCount();
            w.progressBar.setValue(static_cast<int>(share * 100));
        });
        g(122, [&] {
            // Built in one piece: the run sets this text for every file.
            w.progressBar.setBarText(ProcessingPrefix % FileNamePartView(path));
        });
        g(124, [&] { w.services.loop.yield(); });
        sinceYield.start();
        g(126, [&] { w.showHourglass(true); });
        if (w.stopRequested)
            break;
        // The phrase and the case mode are read afresh for every file, so an edit made while
        // the run goes on applies from the next file.
        const bool matchCase = w.matchCaseBox.checkState() != Qt::Unchecked;
        auto verdict = FileSearcher::Verdict::Contains;
        // A file that cannot be read is reported and not judged.
        if (!g(130, [&] { verdict = searcher.judge(path, phrase.text(), matchCase, keepReading); }))
            continue;
        // A stop taken while the file was read: the file gets no verdict, the run ends.
        if (verdict == FileSearcher::Verdict::Abandoned)
            break;
        if (verdict == FileSearcher::Verdict::Lacks)
            g(matchCase ? 140 : 144, [&] { w.results.addItem(path); });
    }
}

} // namespace

bool clickStopsSearch(const PushButton& startButton) {
    return startButton.caption() == StopCaption;
}

QString trimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

void StartOrStopSearch(SearchRunWindow& w) {
    auto& g = w.guarded;
    bool stopping = false;
    g(100, [&] { stopping = clickStopsSearch(w.startButton); });
    if (stopping) {
        g(172, [&] { w.startButton.setCaption(w.savedStartCaption); });
        g(174, [&] { w.stopRequested = true; });
        return;
    }
    bool blank = false;
    g(102, [&] { blank = trimSpaces(w.phraseBox.text()).isEmpty(); });
    if (blank) {
        g(104, [&] { showMessage(w, QStringLiteral("Input search for what phrase.")); });
        return;
    }
    g(106, [&] { w.showHourglass(true); });
    g(108, [&] { w.savedStartCaption = w.startButton.caption(); });
    g(110, [&] { w.startButton.setCaption(StopCaption); });
    g(112, [&] { w.stopRequested = false; });

    bool empty = false;
    g(114, [&] { empty = w.inputList.itemCount() == 0; });
    if (empty) {
        g(166, [&] { showMessage(w, QStringLiteral("No folders added.")); });
        g(168, [&] { w.startButton.setCaption(w.savedStartCaption); });
        g(170, [&] { w.stopRequested = true; });
        w.showHourglass(false);
        return;
    }

    runOverInputList(w);

    g(150, [&] { (void)w.inputList.columnHeaderCaption(1); });
    g(152, [&] { w.inputList.setColumnHeaderCaption(1, QStringLiteral("File(s)")); });
    g(154, [&] { w.showHourglass(false); });
    g(156, [&] { w.progressBar.setValue(0); });
    g(158, [&] { w.progressBar.setBarText(QStringLiteral("Progress Bar")); });
    g(160, [&] { showMessage(w, QStringLiteral("Done.")); });
    g(162, [&] { w.startButton.setCaption(w.savedStartCaption); });
    g(164, [&] { w.stopRequested = true; });
}
