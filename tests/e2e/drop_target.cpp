// SPDX-License-Identifier: GPL-3.0-or-later
// A small window that takes any drop and prints what arrived: the raw bytes of its URI list and
// of its plain text, each on one line with CR and LF shown as \r and \n. The end-to-end tests
// drag results from the real program onto it.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <cstdio>

namespace {

QByteArray shown(QByteArray bytes) {
    return bytes.replace('\r', "\\r").replace('\n', "\\n");
}

class DropTarget : public QLabel {
  public:
    DropTarget() {
        setWindowTitle(QStringLiteral("Drop Target"));
        setText(QStringLiteral("Drop here"));
        setAlignment(Qt::AlignCenter);
        setAcceptDrops(true);
        resize(200, 120);
    }

  protected:
    void dragEnterEvent(QDragEnterEvent* e) override { e->acceptProposedAction(); }
    void dropEvent(QDropEvent* e) override {
        const QMimeData* data = e->mimeData();
        std::printf("uri-list %s\n",
                    shown(data->data(QStringLiteral("text/uri-list"))).constData());
        std::printf("text %s\n", shown(data->data(QStringLiteral("text/plain"))).constData());
        std::fflush(stdout);
        e->acceptProposedAction();
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    DropTarget target;
    target.move(800, 100);
    target.show();
    return app.exec();
}
