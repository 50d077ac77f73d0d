// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <cstdint>

// One line on a terminal telling how far a search has come: files done of those known, the
// rate, and the time left at that rate. It is drawn again at most a few times a second, cleared
// before anything else is written to the terminal, and erased at the end.
class ProgressLine {
  public:
    // Draws on `fd` only when it is a terminal.
    explicit ProgressLine(int fd);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    bool shown() const { return enabled_; }
    // Cheap enough for every file: it looks at the clock only every few calls.
    void update(uint64_t done, uint64_t total) {
        if (enabled_ && ++calls_ % 64 == 0)
            redraw(done, total);
    }
    // Takes the line off the terminal, as before another message.
    void clear();

  private:
    void redraw(uint64_t done, uint64_t total);

    int fd_;
    bool enabled_;
    bool drawn_ = false;
    uint64_t calls_ = 0;
    QElapsedTimer started_;
    qint64 lastDrawn_ = -1;
};
