#pragma once
// The file dialogs and message boxes of the windows, behind one small
// interface so that tests can answer them. Windows take a Dialogs& and never
// call QFileDialog or QMessageBox themselves.
#include "common/question.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

struct FileDialogSpec {
    enum class Kind { Open, Save, Folder };
    Kind kind = Kind::Open;
    QString title;      // empty: the platform's default title
    QString filter;     // "Description (*.ext)|*.ext" as the windows state it; may be empty
    QString file_name;  // preset file name (may be a pattern such as "*.def")
    QString directory;  // folder the dialog starts in; empty: the current directory
};

// A list whose rows are dealt with one at a time (the unsaved work the
// start offers): each of `actions` acts on the chosen row; `close` ends
// the list, the rows left as they are.
struct ListQuestion {
    struct Row {
        QString text;
        QString tooltip;
    };
    QString title;
    QString text;
    std::vector<Row> rows;
    QStringList actions;  // "Restore", "Discard"
    QString close;        // "Later"
};
// What an action on a row did: true when the row is dealt with and leaves
// the list.
using ListAction = std::function<bool(int row, int action)>;

// Turns "Object Files (*.bmp)|*.bmp" into the filter text of a Qt dialog,
// "Object Files (*.bmp)"; pairs after further bars become further filters.
QString qt_filter(const QString& bar_filter);

class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> choose_file(QWidget* parent, const FileDialogSpec& spec) = 0;
    // The save question: Yes, No or Cancel. `detail` (may be empty) names
    // what is unsaved.
    virtual Answer ask_save(QWidget* parent, const QString& title, const QString& text, const QString& detail = {}) = 0;
    // The index of the button chosen in `question.buttons`.
    virtual int ask(QWidget* parent, const Question& question) = 0;
    // Shows `question` until it is closed or no row is left; an action
    // chosen on a row runs `act` (indexes into question.rows and
    // question.actions) while the list stays open.
    virtual void ask_list(QWidget* parent, const ListQuestion& question, const ListAction& act) = 0;
};

// Real dialogs (QFileDialog, QMessageBox).
class QtDialogs : public Dialogs {
public:
    std::optional<QString> choose_file(QWidget* parent, const FileDialogSpec& spec) override;
    Answer ask_save(QWidget* parent, const QString& title, const QString& text, const QString& detail = {}) override;
    int ask(QWidget* parent, const Question& question) override;
    void ask_list(QWidget* parent, const ListQuestion& question, const ListAction& act) override;
};

// Questions of a model asked through `dialogs` over `parent`.
class DialogAsker : public Asker {
public:
    DialogAsker(Dialogs& dialogs, QWidget* parent) : m_dialogs(dialogs), m_parent(parent) {}
    int ask(const Question& question) override { return m_dialogs.ask(m_parent, question); }

private:
    Dialogs& m_dialogs;
    QWidget* m_parent;
};

// The process's real dialogs.
Dialogs& default_dialogs();
