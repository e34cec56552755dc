// Test entry point: a QApplication on the offscreen platform, so window and
// drawing tests run headless, and settings (Recent Maps) kept in a folder
// of the test run's own, never the user's; so are the recovery files and
// edit locks of the user's data folder. The texts are English, with the
// plural forms the programs have ("1 cell", "2 cells").
#include "l10n/translations.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // The folder outlives the application, whose settings are written as
    // it ends.
    const QTemporaryDir settings;
    // Recovery files and edit locks (the user's data folder) too.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (!install_english_plurals(app)) return 1;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, settings.path());
    return RUN_ALL_TESTS();
}
