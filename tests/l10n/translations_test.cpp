// The programs speak the locale's language: Groundloom's translation is
// found for the locale in the first place that has one, and a locale
// without one leaves the English texts.
#include "l10n/translations.h"
#include "app/about_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QString close_text() {
    AboutBox box;
    return box.findChild<QPushButton*>(QStringLiteral("close_button"))->text();
}

// The translators a call installed, taken away again at the end.
struct Installed {
    ~Installed() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

TEST(Translations, TheLocalesLanguageIsFoundWhereTheProgramLooks) {
    QTemporaryDir empty;
    const QString fixture = QStringLiteral(GROUNDLOOM_L10N_FIXTURE);
    const struct {
        QLocale locale;
        QStringList places;
        QString loaded;  // file name, empty for none
        const char* close;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), {empty.path(), fixture}, "groundloom_de.qm", "Schließen"},
        {QLocale(QLocale::German, QLocale::Austria), {fixture}, "groundloom_de.qm", "Schließen"},
        {QLocale(QLocale::French, QLocale::France), {fixture}, "", "Close"},
        {QLocale(QLocale::German, QLocale::Germany), {empty.path()}, "", "Close"},
    };
    for (const auto& c : cases) {
        Installed installed;
        const QString loaded = install_translations(*qApp, c.locale, c.places);
        EXPECT_EQ(QFileInfo(loaded).fileName(), c.loaded) << c.locale.name().toStdString();
        EXPECT_EQ(close_text(), QString::fromUtf8(c.close)) << c.locale.name().toStdString();
    }
}

// The German catalogue the build compiles is where a program run from the
// build tree looks, and loads.
TEST(Translations, TheBuildsCataloguesAreFoundFromTheBuildTree) {
    const QStringList places = translation_places(QStringLiteral(GROUNDLOOM_BUILD_DIR));
    ASSERT_EQ(places.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(places[1] + QStringLiteral("/groundloom_de.qm"))) << places[1].toStdString();
    Installed installed;
    EXPECT_FALSE(install_translations(*qApp, QLocale(QLocale::German), places).isEmpty());
}

}  // namespace
