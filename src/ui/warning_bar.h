#pragma once
// The warning bar across the top of a window's view: messages the user must
// not miss (a file changed or removed by another program, a load or a save
// that failed, work recovered), each on a row of its own with the actions
// it offers and a close button. Nothing is modal: the window stays usable,
// and a message stays until the user dismisses it, presses one of its
// actions, or a newer message of the same topic replaces it.
//
// Use: window->warning_bar()->post({topic, kind, text, {{"Reload", reload}, ...}}).
// The bar hides itself while it has no message and emits changed() when its
// rows come or go, so that its owner can lay the view out again.
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

enum class WarningKind { information, warning, error };

// One button of a message. Pressing it removes the message, then runs `run`.
struct WarningAction {
    QString text;  // "Reload", "Keep Mine", "Save As…"
    std::function<void()> run;
};

struct Warning {
    // A later message of the same topic replaces this one (a file changed
    // twice is one message); messages of an empty topic are never replaced.
    QString topic;
    WarningKind kind = WarningKind::warning;
    QString text;  // whole sentences, naming the file and the reason
    std::vector<WarningAction> actions;
};

class WarningBar : public QWidget {
    Q_OBJECT
public:
    explicit WarningBar(QWidget* parent = nullptr);

    // Shows `warning` below the messages already shown (or in the place of
    // the one of its topic); returns its id.
    int post(Warning warning);
    // Removes message `id`, or the message of `topic`; nothing when there
    // is none.
    void dismiss(int id);
    void dismiss_topic(const QString& topic);
    void clear();

    // The messages shown, oldest first.
    struct Shown {
        int id = 0;
        Warning warning;
    };
    const std::vector<Shown>& shown() const { return m_shown; }
    bool has_topic(const QString& topic) const;
    // The text of the message of `topic`, empty when there is none.
    QString text_of(const QString& topic) const;
    // Presses the button `action_text` of the message of `topic`, as a click
    // does; false when there is no such button.
    bool press(const QString& topic, const QString& action_text);

    // The height the bar takes at `width` (0 while it has no message).
    int height_for(int width) const;

    // "save_as" for "Save As…": the object name of an action's button.
    static QString action_name(const QString& text);

signals:
    // A message came or went: the owner lays out its view again.
    void changed();

private:
    void rebuild();
    void run_action(int id, std::size_t action);

    std::vector<Shown> m_shown;
    int m_next_id = 1;
    QVBoxLayout* m_rows = nullptr;
};
