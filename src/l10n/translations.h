#pragma once
// The language of the programs: the translations of Groundloom's own texts
// (groundloom_<language>.qm) and of Qt's (qtbase_<language>.qm, for the
// system's standard dialogs and buttons), chosen by the locale (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG). Without a translation for the locale the
// texts stay in English.
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// Where the programs' translations are looked for, from the folder the
// program runs from: installed (share/groundloom/translations), then the
// build tree (translations/ beside the program).
QStringList translation_places(const QString& program_dir);

// Installs on `app` the translators for `locale` found in `places` (the
// first place that has Groundloom's file) and Qt's own from Qt's folder.
// Returns the file of Groundloom's texts that was loaded, or an empty
// string when none matched the locale.
QString install_translations(QCoreApplication& app, const QLocale& locale, const QStringList& places);
