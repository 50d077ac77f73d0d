/* Vantorel skin: a Qt style sheet applied to the main window at start-up. Every rule that gives
   a control a colour of its own gives its text one too, and what it leaves alone comes from the
   desktop's palette, so that a dark or high-contrast palette never meets a colour of ours. The program applies it
   only under a light palette, and a selected row keeps the desktop's highlight colours. */
QPushButton {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfd, stop:1 #e4e8ef);
    border: 1px solid #8a96a8;
    border-radius: 3px;
    color: #1d2330;
}
QPushButton:hover {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d6e4f7);
    border-color: #3d6fb6;
}
QPushButton:pressed {
    background-color: #c4d6f0;
}
QGroupBox {
    border: 1px solid #a7b0bf;
    border-radius: 3px;
    margin-top: 8px;
}
QGroupBox::title {
    subcontrol-origin: margin;
    left: 8px;
    padding: 0 3px;
}
QTreeView {
    border: 1px solid #8a96a8;
}
QProgressBar {
    border: 1px solid #8a96a8;
    border-radius: 3px;
    background: #ffffff;
    color: #1d2330;
    text-align: center;
}
QProgressBar::chunk {
    background-color: #8fb3e6;
}
