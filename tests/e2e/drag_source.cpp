// SPDX-License-Identifier: GPL-3.0-or-later
// A small window that starts a drag when pressed: with local files as a URL list, or with
// "--text TEXT" as plain text. The end-to-end tests drag from it onto the real program.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

class DragSource : public QLabel {
  public:
    DragSource(QList<QUrl> urls, QString text) : urls_(std::move(urls)), text_(std::move(text)) {
        setWindowTitle(QStringLiteral("Drag Source"));
        setText(QStringLiteral("Drag me"));
        setAlignment(Qt::AlignCenter);
        resize(200, 120);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* data = new QMimeData;
        if (text_.isNull())
            data->setUrls(urls_);
        else
            data->setText(text_);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        // The tests read what the target answered: a move would let the source delete files.
        std::printf("drop action %d\n", static_cast<int>(done));
        std::fflush(stdout);
    }

  private:
    QList<QUrl> urls_;
    QString text_;
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QList<QUrl> urls;
    QString text;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QStringLiteral("--text") && i + 1 < argc)
            text = QString::fromLocal8Bit(argv[++i]);
        else
            urls << QUrl::fromLocalFile(arg);
    }
    DragSource source(urls, text);
    source.move(900, 100);
    source.show();
    return app.exec();
}
