// The floor of the editor's start: a plain Qt main window of the editor's
// size, shown, and ended once it is drawn when
// GROUNDLOOM_QUIT_AT_FIRST_FRAME=1 asks for it, as the editor is.
#include "ui/first_frame.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    if (argc > 2) window.resize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    window.show();
    if (first_frame::asked()) first_frame::quit_when_drawn(window);
    return app.exec();
}
