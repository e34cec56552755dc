/*
 * Marks every translated text and then looks for letters outside the marks. The translator wraps
 * source texts while it is installed, so a window has to be built during that time for its texts
 * to carry marks. The search walks a growing list of widgets, starting from a root and adding
 * menus reached through actions, and gives each widget and action to one Finder. That reads their
 * texts, strips marks and allowed parts, and gathers whatever still holds a letter into one list
 * without repeats.
 */
#include "support/pseudo_translation.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>

QString PseudoTranslator::translate(const char*, const char* source, const char*, int) const {
    // A null string tells Qt that there is no translation, so an empty source gets no marks.
    if (!source || !*source) return {};
    return kMarkOpen + QString::fromUtf8(source) + kMarkClose;
}

PseudoTranslation::PseudoTranslation() { QCoreApplication::installTranslator(&m_translator); }

// The body runs before the members are destroyed, so the translator is still whole when Qt lets go
// of it.
PseudoTranslation::~PseudoTranslation() { QCoreApplication::removeTranslator(&m_translator); }

QString unmarked_part(const QString& text, const QList<QRegularExpression>& allowed) {
    // Innermost marks first: "⟦Selected ⟦5 cells⟧ at 3, 4⟧" goes whole.
    static const QRegularExpression innermost(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    QString rest = text;
    // Each pass removes one level of nesting: in the example the first takes "⟦5 cells⟧", the
    // second the rest, and a third changes nothing and ends the loop. The space put in place of a
    // mark keeps the texts on either side from joining into one word.
    for (QString before; before != rest;) {
        before = rest;
        rest.replace(innermost, QStringLiteral(" "));
    }
    // Applied after the marks are gone, so a pattern sees only unmarked text and the spaces left
    // between.
    for (const QRegularExpression& a : allowed) rest.replace(a, QStringLiteral(" "));
    // Spaces, digits, punctuation and symbols need no translation.
    for (const QChar c : rest)
        if (c.isLetter()) return rest.simplified();
    return {};
}

namespace {

// Rows of an item view looked at, at most: a long list shows the same
// kind of text in every row.
constexpr int kRowsLooked = 200;

// Collects what is unmarked, once each.
class Finder {
public:
    explicit Finder(const QList<QRegularExpression>& allowed) : m_allowed(allowed) {}

    // Empty texts drop out here, so callers pass on whatever a widget returns. The remainder only
    // decides whether to report; the message quotes the whole shown text, so "⟦Open⟧ file" appears
    // complete and not just as "file".
    void text(const QObject& where, const char* what, const QString& text, bool rich = false) {
        const QString shown =
            rich && Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
        if (unmarked_part(shown, m_allowed).isEmpty()) return;
        const QString found = QStringLiteral("%1 %2: %3: \u00AB%4\u00BB")
                                  .arg(QString::fromLatin1(where.metaObject()->className()), where.objectName(),
                                       QString::fromLatin1(what), shown);
        if (!m_found.contains(found)) m_found << found;
    }

    void widget(const QWidget& w) {
        // The title of a plain child widget is not shown anywhere, so only windows and docks are
        // asked for theirs.
        if (w.isWindow() || qobject_cast<const QDockWidget*>(&w)) text(w, "window title", w.windowTitle());
        text(w, "tooltip", w.toolTip(), true);
        text(w, "status tip", w.statusTip());
        text(w, "what's this", w.whatsThis(), true);
        text(w, "accessible name", w.accessibleName());
        text(w, "accessible description", w.accessibleDescription());
        // The casts below are independent tests and not a chain of alternatives, because one
        // widget can match several: a QSpinBox gives its special value as a QAbstractSpinBox and
        // its prefix and suffix as itself.
        if (const auto* label = qobject_cast<const QLabel*>(&w)) text(w, "text", label->text(), true);
        if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) text(w, "text", button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(&w)) text(w, "title", group->title());
        if (const auto* menu = qobject_cast<const QMenu*>(&w)) text(w, "title", menu->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) text(w, "placeholder", edit->placeholderText());
        if (const auto* bar = qobject_cast<const QStatusBar*>(&w)) text(w, "message", bar->currentMessage());
        // A read-only text is the program's; an editable one holds the user's.
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&w); edit && edit->isReadOnly())
            text(w, "text", edit->toPlainText());
        if (const auto* edit = qobject_cast<const QTextEdit*>(&w); edit && edit->isReadOnly())
            text(w, "text", edit->toPlainText());
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&w))
            text(w, "special value", spin->specialValueText());
        if (const auto* spin = qobject_cast<const QSpinBox*>(&w)) {
            text(w, "prefix", spin->prefix());
            text(w, "suffix", spin->suffix());
        }
        if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(&w)) {
            text(w, "prefix", spin->prefix());
            text(w, "suffix", spin->suffix());
        }
        if (const auto* tabs = qobject_cast<const QTabBar*>(&w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                text(w, "tab", tabs->tabText(i));
                text(w, "tab tooltip", tabs->tabToolTip(i), true);
            }
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(&w))
            for (int i = 0; i < combo->count(); ++i) text(w, "entry", combo->itemText(i));
        if (const auto* view = qobject_cast<const QAbstractItemView*>(&w))
            if (view->model()) model(w, *view->model(), QModelIndex());
    }

    void action(const QAction& a) {
        if (a.isSeparator()) return;
        text(a, "text", a.text());
        // Unset, the icon text and the tooltip are the text without its
        // mnemonic and ellipsis: told once, as the text.
        const QString plain =
            QString(a.text()).remove(QLatin1Char('&')).remove(QStringLiteral("...")).remove(QChar(0x2026));
        // Gives an empty string for a text that only repeats the action's own: for "&Open..." a
        // tooltip of "Open" is dropped, while "Open a map" is kept and checked.
        const auto own = [&plain](const QString& t) {
            return QString(t).remove(QStringLiteral("...")).remove(QChar(0x2026)) == plain ? QString() : t;
        };
        text(a, "icon text", own(a.iconText()));
        text(a, "tooltip", own(a.toolTip()), true);
        text(a, "status tip", a.statusTip());
        text(a, "what's this", a.whatsThis(), true);
    }

    QStringList found() const { return m_found; }

private:
    // Reads the headers once, at the top level, then goes down the tree through column 0, where Qt
    // models by convention hang their children. The row limit applies to each parent separately,
    // and the depth test allows three levels below the top one.
    void model(const QWidget& w, const QAbstractItemModel& m, const QModelIndex& parent, int depth = 0) {
        if (!parent.isValid()) {
            for (int c = 0; c < m.columnCount(); ++c)
                text(w, "column header", m.headerData(c, Qt::Horizontal).toString());
        }
        const int rows = std::min(m.rowCount(parent), kRowsLooked);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < m.columnCount(parent); ++c) {
                const QModelIndex at = m.index(r, c, parent);
                text(w, "item", at.data(Qt::DisplayRole).toString());
                text(w, "item tooltip", at.data(Qt::ToolTipRole).toString(), true);
                text(w, "item accessible text", at.data(Qt::AccessibleTextRole).toString());
                if (depth < 3 && c == 0 && m.hasChildren(at)) model(w, m, at, depth + 1);
            }
        }
    }

    // A reference, so the caller's list has to outlive the Finder.
    const QList<QRegularExpression>& m_allowed;
    QStringList m_found;
};

}  // namespace

QStringList unmarked_texts(const QWidget& root, const QList<QRegularExpression>& allowed) {
    Finder finder(allowed);
    // Serves as a work list that grows during the loop below, which therefore goes by index:
    // appending can move the elements and would invalidate iterators. Hidden children are
    // included, so texts are checked before they are first shown.
    QList<const QWidget*> widgets{&root};
    for (const QWidget* w : root.findChildren<QWidget*>()) widgets << w;
    QSet<const QWidget*> seen(widgets.begin(), widgets.end());
    QSet<const QAction*> actions;
    // Menus that hang from an action without being a child are walked too.
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        const QWidget& w = *widgets[i];
        finder.widget(w);
        for (const QAction* a : w.actions()) {
            // An action can sit in several widgets, such as a menu and a toolbar. Its menu was
            // queued when it was first met, so skipping it here loses nothing.
            if (actions.contains(a)) continue;
            actions.insert(a);
            finder.action(*a);
            if (const QMenu* menu = a->menu(); menu && !seen.contains(menu)) {
                seen.insert(menu);
                widgets << menu;
                // The menu's own children are queued with it, since the search from the root does
                // not reach them when the menu hangs outside its tree.
                for (const QWidget* child : menu->findChildren<QWidget*>())
                    if (!seen.contains(child)) {
                        seen.insert(child);
                        widgets << child;
                    }
            }
        }
    }
    // Actions a window keeps for its shortcuts alone.
    for (const QAction* a : root.findChildren<QAction*>())
        if (!actions.contains(a)) finder.action(*a);
    return finder.found();
}
