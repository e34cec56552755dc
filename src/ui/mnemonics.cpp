#include "ui/mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QString>

namespace {

const char* const kWatched = "groundloom_mnemonics";

// Index in `text` of the letter to mark, or -1 when every letter is taken.
int choose_letter(const QString& text, const QSet<QChar>& taken) {
    const auto free_at = [&](int i) { return text[i].isLetterOrNumber() && !taken.contains(text[i].toLower()); };
    // The first letter of the text, then of each later word, then any.
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].isLetterOrNumber()) continue;
        if (free_at(i)) return i;
        break;
    }
    for (int i = 1; i < text.size(); ++i)
        if (text[i - 1].isSpace() && free_at(i)) return i;
    for (int i = 0; i < text.size(); ++i)
        if (free_at(i)) return i;
    return -1;
}

template <typename Actions>
void give(const Actions& actions) {
    QSet<QChar> taken;
    for (const QAction* a : actions)
        if (const QChar m = mnemonic_of(a->text()); !m.isNull()) taken.insert(m.toLower());
    for (QAction* a : actions) {
        if (a->isSeparator() || a->text().isEmpty() || !mnemonic_of(a->text()).isNull()) continue;
        // The text has no mark: any '&' in it is an escaped pair, never a
        // letter, so the chosen index is the same in what the menu shows.
        QString text = a->text();
        const int i = choose_letter(text, taken);
        if (i < 0) continue;
        taken.insert(text[i].toLower());
        text.insert(i, QLatin1Char('&'));
        a->setText(text);
    }
}

void watch(QMenu& menu) {
    if (menu.property(kWatched).toBool()) return;
    menu.setProperty(kWatched, true);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [m = &menu] {
        give_mnemonics(*m);
        for (QAction* a : m->actions())
            if (QMenu* sub = a->menu()) watch(*sub);
    });
}

}  // namespace

QChar mnemonic_of(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1];
    }
    return {};
}

void give_mnemonics(QMenu& menu) {
    give(menu.actions());
    for (QAction* a : menu.actions())
        if (QMenu* sub = a->menu()) watch(*sub);
}

void give_mnemonics(QMenuBar& bar) {
    give(bar.actions());
    for (QAction* a : bar.actions()) {
        if (QMenu* menu = a->menu()) {
            give_mnemonics(*menu);
            watch(*menu);
            for (QAction* b : menu->actions())
                if (QMenu* sub = b->menu()) give_mnemonics(*sub);
        }
    }
}
