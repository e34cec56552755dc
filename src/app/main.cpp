// Groundloom: starts the scenery map window and runs until it closes.
#include "app/scenery_window.h"
#include "ui/dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Groundloom"));
    SceneryWindow window(default_dialogs());
    window.show();
    return app.exec();
}
