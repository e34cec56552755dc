#pragma once
// The pseudo-translation check: while a PseudoTranslation lives, every text
// that goes through a translation (Groundloom's and Qt's own) comes back
// marked, "⟦Save⟧", and unmarked_texts() walks a window and names every
// visible text with anything outside a mark: a text that reached the
// window without passing through tr().
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QWidget;

// The marks around a translated text.
inline constexpr QChar kMarkOpen = QChar(0x27E6);   // ⟦
inline constexpr QChar kMarkClose = QChar(0x27E7);  // ⟧

// Gives back every text it is asked for, marked, its placeholders (%1, %n)
// kept so that the text is still filled in as the program fills it.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// A PseudoTranslator installed for the object's lifetime, asked before
// every other translator. Windows made while it lives show marked texts.
class PseudoTranslation {
public:
    PseudoTranslation();
    ~PseudoTranslation();
    PseudoTranslation(const PseudoTranslation&) = delete;
    PseudoTranslation& operator=(const PseudoTranslation&) = delete;

private:
    PseudoTranslator m_translator;
};

// What of `text` stands outside its marks (nested marks, as a translated
// text filled with another, are taken out whole), once characters that
// need no translation are gone: spaces, digits, punctuation and symbols,
// and whatever matches one of `allowed` (file names, values the user
// typed). Empty when the whole text went through a translation.
QString unmarked_part(const QString& text, const QList<QRegularExpression>& allowed = {});

// The texts of `root` and of every widget and action within it that a user
// sees or hears, each with something unmarked: window and dock titles,
// labels, buttons, group boxes, tabs, menus and their actions (text,
// tooltip, status tip), tooltips, status tips and accessible names and
// descriptions of widgets, placeholders, spin box prefixes and suffixes,
// combo box entries, the items and header labels of lists, tables and
// trees, the status bar's message, read-only texts. Each as "QLabel hint: text: «Load a
// map»". Rich text is read as the text it shows.
QStringList unmarked_texts(const QWidget& root, const QList<QRegularExpression>& allowed = {});
