// SPDX-License-Identifier: GPL-3.0-or-later
// Appends a million entries one by one to a shown list view and times until the list has been
// painted with them, then a removal of every other entry in one pass.
#include "platform/ListView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1'000'000;

    ListView list;
    list.resize(520, 121);
    list.items().addColumnHeader(QStringLiteral("File(s)"));
    list.setColumnWidthTwips(1, 7000);
    list.show();
    QCoreApplication::processEvents();

    // The texts are made before the clock starts: only the list's own work is timed.
    std::vector<QString> texts;
    texts.reserve(rows);
    for (int i = 0; i < rows; ++i)
        texts.push_back(QStringLiteral("/home/user/projects/corpus/folder-%1/file-%2.txt")
                            .arg(i / 1000)
                            .arg(i));

    QElapsedTimer timer;
    timer.start();
    for (const QString& text : texts)
        list.items().append(text);
    const qint64 appended = timer.elapsed();
    QCoreApplication::processEvents();
    list.ensureItemVisible(rows);
    list.repaint();
    QCoreApplication::processEvents();
    const qint64 shown = timer.elapsed();

    std::vector<int> everyOther;
    for (int p = 1; p <= rows; p += 2)
        everyOther.push_back(p);
    timer.restart();
    list.items().removeBatch(everyOther);
    list.repaint();
    QCoreApplication::processEvents();
    const qint64 removed = timer.elapsed();

    std::printf("rows %d: appended in %lld ms, appended and shown in %lld ms; "
                "every other row removed and shown in %lld ms; %d rows left\n",
                rows, static_cast<long long>(appended), static_cast<long long>(shown),
                static_cast<long long>(removed), list.items().count());
    return list.items().count() == rows / 2 ? 0 : 1;
}
