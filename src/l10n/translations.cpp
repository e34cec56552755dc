#include "l10n/translations.h"

#include "common/program_places.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#ifndef GROUNDLOOM_INSTALLED_TRANSLATIONS
#define GROUNDLOOM_INSTALLED_TRANSLATIONS "../share/groundloom/translations"
#endif

namespace {

// The English plural forms, compiled into the programs by the build.
const QString kEnglishPlurals = QStringLiteral(":/translations/groundloom_en.qm");

}  // namespace

QStringList translation_places(const QString& program_dir) {
    return places_beside_program(program_dir,
                                 {QStringLiteral(GROUNDLOOM_INSTALLED_TRANSLATIONS), QStringLiteral("translations")});
}

bool install_english_plurals(QCoreApplication& app) {
    auto* english = new QTranslator(&app);
    if (english->load(kEnglishPlurals)) return QCoreApplication::installTranslator(english);
    delete english;
    return false;
}

QString install_translations(QCoreApplication& app, const QLocale& locale, const QStringList& places) {
    // Installed first, so that every translation installed after it is
    // asked before it.
    install_english_plurals(app);
    // Qt's own texts next, so that Groundloom's take precedence where both
    // have one.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    for (const QString& place : places) {
        auto* own = new QTranslator(&app);
        if (own->load(locale, QStringLiteral("groundloom"), QStringLiteral("_"), place)) {
            QCoreApplication::installTranslator(own);
            return own->filePath();
        }
        delete own;
    }
    return {};
}
