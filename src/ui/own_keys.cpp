#include "ui/own_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

class OwnKeys : public QObject {
public:
    explicit OwnKeys(QWidget& part) : QObject(&part), m_part(&part) {
        // None of them takes part in the window's keys any more: they would
        // be ambiguous with the window's own.
        for (QAction* a : part.findChildren<QAction*>())
            if (!a->shortcuts().isEmpty()) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        part.installEventFilter(this);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The key press of a key already taken as the part's shortcut goes
        // nowhere else.
        if (type == QEvent::KeyPress && m_taken && *m_taken == key->keyCombination()) {
            m_taken.reset();
            return true;
        }
        // The override reaches the part itself only when no widget in it
        // took the key.
        if (watched != m_part || type != QEvent::ShortcutOverride) return false;
        QAction* own = action_for(key->keyCombination());
        if (!own) return false;
        event->accept();
        m_taken = key->keyCombination();
        own->trigger();
        return true;
    }

private:
    QAction* action_for(QKeyCombination key) const {
        const QKeySequence pressed(key);
        for (QAction* a : m_part->findChildren<QAction*>()) {
            if (!a->isEnabled()) continue;
            for (const QKeySequence& s : a->shortcuts())
                if (s == pressed) return a;
        }
        return nullptr;
    }

    QPointer<QWidget> m_part;
    std::optional<QKeyCombination> m_taken;
};

}  // namespace

void keep_own_keys(QWidget& part) { new OwnKeys(part); }
