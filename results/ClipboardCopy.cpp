// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ClipboardCopy.h"

#include "platform/Clipboard.h"
#include "platform/DisplayText.h"
#include "platform/EventLoop.h"
#include "platform/ListItems.h"

#include <algorithm>
#include <vector>

namespace {

// Column 1 is the row's text, column k its (k-1)-th sub-item.
QString cellText(const ListItems& list, int row, int column) {
    return column == 1 ? list.text(row) : list.subItemText(row, column - 1);
}

template <class Attempt> bool retry(Attempt attempt) {
    for (int i = 0; i < ClipboardAttempts; ++i)
        if (attempt())
            return true;
    return false;
}

} // namespace

QString ListClipboardText(const ListItems& list, EventLoop& loop) {
    // A list without headers still shows its texts in one column.
    const int columns = std::max(1, list.columnHeaderCount());

    // The last column's width goes unused, yet its cells are read like the others, each after a
    // yield: a row removed meanwhile ends the copy in this pass as in the next.
    std::vector<qsizetype> widths(static_cast<size_t>(columns), 0);
    for (int k = 1; k <= columns; ++k) {
        const int widthRows = list.count();
        for (int row = 1; row <= widthRows; ++row) {
            loop.yield();
            widths[k - 1] = std::max(widths[k - 1], cellText(list, row, k).size());
        }
    }

    QString text;
    const int rows = list.count();
    for (int row = 1; row <= rows; ++row) {
        loop.yield();
        for (int k = 1; k <= columns; ++k) {
            loop.yield();
            const QString cell = cellText(list, row, k);
            if (k == columns) {
                // The line loses its trailing spaces, and only this cell can hold them: a tab or
                // the line's start stands before it. Padding it would add spaces only to remove
                // them again, as many as the column's longest text has characters, in every row.
                qsizetype end = cell.size();
                while (end > 0 && cell[end - 1] == QLatin1Char(' '))
                    --end;
                text += QStringView(cell).first(end);
                break;
            }
            text += cell;
            if (cell.size() < widths[k - 1])
                text += QString(widths[k - 1] - cell.size(), QLatin1Char(' '));
            text += QLatin1Char('\t');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void CopyListToClipboard(const ListItems& list, Clipboard& clipboard, EventLoop& loop) {
    if (list.count() == 0)
        return;
    // The clipboard takes text: a byte of a name that is no text shows as the replacement mark.
    const QString text = withReplacementMarks(ListClipboardText(list, loop));
    ClearClipboard(clipboard);
    SetClipboardText(clipboard, text, StandardTextFormat);
}

void ClearClipboard(Clipboard& clipboard) {
    retry([&] { return clipboard.clear(); });
}

bool SetClipboardText(Clipboard& clipboard, const QString& text, int /*format*/) {
    return retry([&] { return clipboard.setText(text); });
}
