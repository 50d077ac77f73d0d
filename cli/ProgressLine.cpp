// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProgressLine.h"

#include "cli/OutputStream.h"

#include <QCoreApplication>
#include <QString>
#include <unistd.h>

namespace {

// How often the line is drawn again, in milliseconds.
constexpr qint64 RedrawInterval = 200;
// The carriage return and the terminal's "erase to the end of the line".
constexpr char Erase[] = "\r\033[K";

// Minutes stay unpadded and seconds take two digits, with no hours: 125 gives "2:05" and 3700
// gives "61:40".
QString duration(qint64 seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

ProgressLine::ProgressLine(int fd) : fd_(fd), enabled_(::isatty(fd) == 1) {
    started_.start();
}

ProgressLine::~ProgressLine() {
    clear();
}

void ProgressLine::clear() {
    if (!drawn_)
        return;
    writeAll(fd_, Erase, sizeof Erase - 1);
    drawn_ = false;
}

void ProgressLine::redraw(uint64_t done, uint64_t total) {
    const qint64 now = started_.elapsed();
    if (lastDrawn_ >= 0 && now - lastDrawn_ < RedrawInterval)
        return;
    // lastDrawn_ starts at -1, so the first call draws at once; later draws come at least 200 ms
    // apart.
    lastDrawn_ = now;
    // Files per second since construction: 500 done at 2000 ms gives 250, and at 0 ms the rate is
    // 0.
    const double rate = now > 0 ? done * 1000.0 / now : 0;
    QString text = QCoreApplication::translate("ProgressLine", "%1 of %2 files, %3 files/s")
                       .arg(done)
                       .arg(total)
                       .arg(static_cast<qint64>(rate));
    // The time left needs a rate and files remaining: 500 of 1000 at 250/s leaves 2 s, shown as
    // "0:02".
    if (rate > 0 && total > done)
        text += QCoreApplication::translate("ProgressLine", ", %1 left")
                    .arg(duration(static_cast<qint64>((total - done) / rate)));
    // The leading erase clears the old line, so a shorter text keeps nothing of a longer one.
    const QByteArray line = Erase + text.toLocal8Bit();
    writeAll(fd_, line.constData(), static_cast<size_t>(line.size()));
    drawn_ = true;
}
