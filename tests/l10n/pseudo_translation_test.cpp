// The pseudo-translation check finds a text that did not go through a
// translation wherever a window shows it, lets through what needs none
// (numbers, punctuation, the file names a caller allows), and the windows
// that are done pass it.
#include "support/pseudo_translation.h"
#include "app/about_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using Text = std::function<QString(const char*)>;

// A window with a text in every place a user sees one, each text its own
// word so that a finding tells which place it came from.
std::unique_ptr<QMainWindow> window_with_texts(const Text& text) {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(text("Windowtitle"));
    // Widgets, items and actions get a Qt parent or owner that leads back to the window, so
    // deleting the returned window frees them all.
    auto* central = new QWidget(window.get());
    auto* layout = new QVBoxLayout(central);
    window->setCentralWidget(central);
    // The text is rich, while kWords holds the bare word. The test searches for it as a substring,
    // so a finding may come with or without the tags.
    auto* label = new QLabel(text("<b>Labeltext</b>"), central);
    label->setToolTip(text("Labeltip"));
    layout->addWidget(label);
    auto* button = new QPushButton(text("Buttontext"), central);
    button->setStatusTip(text("Buttonstatus"));
    button->setAccessibleName(text("Buttonname"));
    button->setAccessibleDescription(text("Buttondescription"));
    layout->addWidget(button);
    layout->addWidget(new QGroupBox(text("Grouptitle"), central));
    auto* tabs = new QTabWidget(central);
    tabs->addTab(new QWidget(tabs), text("Tabtext"));
    layout->addWidget(tabs);
    auto* edit = new QLineEdit(central);
    edit->setPlaceholderText(text("Placeholdertext"));
    edit->setText(QStringLiteral("what the user typed"));  // the user's own, never reported
    layout->addWidget(edit);
    auto* combo = new QComboBox(central);
    combo->addItem(text("Comboentry"));
    layout->addWidget(combo);
    auto* spin = new QSpinBox(central);
    // The box shows its value and the suffix as one text, "0Spinsuffix".
    spin->setSuffix(text("Spinsuffix"));
    layout->addWidget(spin);
    auto* list = new QListWidget(central);
    list->addItem(text("Listitem"));
    layout->addWidget(list);
    auto* table = new QTableWidget(1, 1, central);
    table->setHorizontalHeaderLabels({text("Columnheader")});
    table->setItem(0, 0, new QTableWidgetItem(text("Tableitem")));
    layout->addWidget(table);
    auto* tree = new QTreeWidget(central);
    auto* top = new QTreeWidgetItem(tree, {text("Treeitem")});
    // The item belongs to its parent item, which is why the pointer can be dropped. The parent
    // stays collapsed, so the check has to reach rows that are not unfolded.
    new QTreeWidgetItem(top, {text("Treechild")});
    layout->addWidget(tree);
    // Only the read-only flag separates this box, whose text is the program's, from the editable
    // one below.
    auto* shown = new QPlainTextEdit(text("Readonlytext"), central);
    shown->setReadOnly(true);
    layout->addWidget(shown);
    auto* typed = new QPlainTextEdit(QStringLiteral("the user's notes"), central);  // editable: the user's
    layout->addWidget(typed);
    QMenu* menu = window->menuBar()->addMenu(text("Menutitle"));
    QAction* action = menu->addAction(text("Actiontext"));
    // Without a tooltip of its own a QAction gives back its text, and the tooltip could not be
    // told from the caption.
    action->setToolTip(text("Actiontip"));
    action->setStatusTip(text("Actionstatus"));
    auto* dock = new QDockWidget(text("Docktitle"), window.get());
    window->addDockWidget(Qt::RightDockWidgetArea, dock);
    // Without a timeout the message stays until something replaces it.
    window->statusBar()->showMessage(text("Statusmessage"));
    return window;
}

// Must match the words passed to text() in window_with_texts(). A word missing here is not
// asserted, and one that stands only here fails. No word may be part of another, or one finding
// would pass for two places.
const char* const kWords[] = {
    "Windowtitle",       "Labeltext",    "Labeltip",  "Buttontext",      "Buttonstatus", "Buttonname",
    "Buttondescription", "Grouptitle",   "Tabtext",   "Placeholdertext", "Comboentry",   "Spinsuffix",
    "Listitem",          "Columnheader", "Tableitem", "Treeitem",        "Treechild",    "Readonlytext",
    "Menutitle",         "Actiontext",   "Actiontip", "Actionstatus",    "Docktitle",    "Statusmessage",
};

TEST(PseudoTranslation, EveryPlaceAWindowShowsATextIsLookedAt) {
    // Must exist before the second window is built, whose texts are looked up through the
    // application. The first window avoids the lookup by converting its words directly.
    const PseudoTranslation pseudo;
    const auto untranslated = window_with_texts([](const char* s) { return QString::fromUtf8(s); });
    // The window is never shown, so the walk must not depend on widgets being visible on screen.
    const QStringList found = unmarked_texts(*untranslated);
    for (const char* word : kWords)
        EXPECT_FALSE(found.filter(QString::fromLatin1(word)).isEmpty()) << word << "\n"
                                                                        << found.join('\n').toStdString();
    // The user's own words, from the line edit and the editable box, must not be among the
    // findings.
    EXPECT_TRUE(found.filter(QStringLiteral("typed")).isEmpty() && found.filter(QStringLiteral("notes")).isEmpty())
        << found.join('\n').toStdString();

    // The same places again, now with each text looked up. An empty list shows that a translated
    // text is accepted in every one of them.
    const auto translated =
        window_with_texts([](const char* s) { return QCoreApplication::translate("PseudoTranslationTest", s); });
    EXPECT_EQ(unmarked_texts(*translated), QStringList());
}

TEST(PseudoTranslation, WhatNeedsNoTranslationGoesThrough) {
    // Called directly and not installed, so only the strings passed to marked() carry the mark.
    const PseudoTranslator pseudo;
    const auto marked = [&pseudo](const char* s) { return pseudo.translate("Test", s); };
    // Matches a "p", three digits and ".def". In "Load p001.def" it excuses the file name but not
    // "Load", so that text still fails.
    const QList<QRegularExpression> file_names{QRegularExpression(QStringLiteral("\\bp\\d{3}\\.def\\b"))};
    // The third case fills one marked text into another, so a mark inside a mark has to be
    // understood. The last begins with the opening sign U+27E6 and never closes it, which does not
    // count as marked.
    const struct {
        QString text;
        bool passes;
    } cases[] = {
        {marked("Save"), true},
        {QStringLiteral("12,5 % \u00d7 3 \u2014 (7)"), true},  // numbers, punctuation and symbols
        {marked("Selected %1 at %2").arg(marked("5 cells"), QStringLiteral("3, 4")), true},
        {marked("Open") + QStringLiteral(" \u2014 ") + marked("Close"), true},
        {QStringLiteral("p001.def"), true},  // a file name the caller allows
        {QStringLiteral("Load p001.def"), false},
        {marked("Load") + QStringLiteral(" obj.bmp"), false},  // a file name the caller did not allow
        {QStringLiteral("\u27e6Unclosed"), false},
    };
    // unmarked_part() returns what is left without a translation, so an empty result means the
    // text passes.
    for (const auto& c : cases)
        EXPECT_EQ(unmarked_part(c.text, file_names).isEmpty(), c.passes) << c.text.toStdString();
}

// The windows that are done pass the check.
TEST(PseudoTranslation, TheAboutBoxShowsOnlyTranslatedTexts) {
    // Comes before the box because texts looked up in a constructor keep the language of that
    // moment.
    const PseudoTranslation pseudo;
    AboutBox box;
    // No exceptions are passed, so even a bare program name in the box would be reported.
    EXPECT_EQ(unmarked_texts(box), QStringList());
}

}  // namespace
