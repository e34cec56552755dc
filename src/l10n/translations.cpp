#include "l10n/translations.h"

#include "common/program_places.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#ifndef GROUNDLOOM_INSTALLED_TRANSLATIONS
#define GROUNDLOOM_INSTALLED_TRANSLATIONS "../share/groundloom/translations"
#endif

QStringList translation_places(const QString& program_dir) {
    return places_beside_program(program_dir,
                                 {QStringLiteral(GROUNDLOOM_INSTALLED_TRANSLATIONS), QStringLiteral("translations")});
}

QString install_translations(QCoreApplication& app, const QLocale& locale, const QStringList& places) {
    // Qt's own texts first, so that Groundloom's take precedence where both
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
