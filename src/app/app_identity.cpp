/*
 * Names the application to the desktop, and builds its icon from embedded pictures only after the
 * given window has been drawn, setting it for the whole application.
 */
#include "app/app_identity.h"

#include "ui/first_frame.h"

#include <QApplication>

QIcon application_icon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1.png").arg(size), QSize(size, size));
    return icon;
}

void set_application_identity() {
    QApplication::setApplicationName(QStringLiteral("Groundloom"));
    QApplication::setDesktopFileName(kDesktopFileName);
}

void give_window_icon_after(QWidget& first) {
    first_frame::when_drawn(first, [] { QApplication::setWindowIcon(application_icon()); });
}
