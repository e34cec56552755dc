#pragma once
// The language of the programs: the translations of Groundloom's own texts
// (groundloom_<language>.qm) and of Qt's (qtbase_<language>.qm, for the
// system's standard dialogs and buttons), chosen by the locale (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG). Without a translation for the locale the
// texts stay in English.
//
// English needs a translation of its own only for its plural forms: a text
// that counts ("%Ln cells") is written once in its plural, and the English
// plural forms ("1 cell", "2 cells") come from a catalogue built into the
// programs (translations/groundloom_en.ts), which lies beneath every other.
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// Where the programs' translations are looked for, from the folder the
// program runs from: installed (share/groundloom/translations), then the
// build tree (translations/ beside the program).
QStringList translation_places(const QString& program_dir);

// Installs on `app` the English plural forms, then the translators for
// `locale` found in `places` (the first place that has Groundloom's file)
// and Qt's own from Qt's folder. Returns the file of Groundloom's texts
// that was loaded, or an empty string when none matched the locale.
QString install_translations(QCoreApplication& app, const QLocale& locale, const QStringList& places);

// Installs on `app` the English plural forms alone (what the texts are
// without a translation for the locale): false when they cannot be loaded.
bool install_english_plurals(QCoreApplication& app);
