#pragma once
// The file dialogs and message boxes of the windows, behind one small
// interface so that tests can answer them. Windows take a Dialogs& and never
// call QFileDialog or QMessageBox themselves.
#include "common/question.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

struct FileDialogSpec {
    enum class Kind { Open, Save, Folder };
    Kind kind = Kind::Open;
    QString title;      // empty: the platform's default title
    QString filter;     // "Description (*.ext)|*.ext" as the windows state it; may be empty
    QString file_name;  // preset file name (may be a pattern such as "*.def")
    QString directory;  // folder the dialog starts in; empty: the current directory
};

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
};

// Real dialogs (QFileDialog, QMessageBox).
class QtDialogs : public Dialogs {
public:
    std::optional<QString> choose_file(QWidget* parent, const FileDialogSpec& spec) override;
    Answer ask_save(QWidget* parent, const QString& title, const QString& text, const QString& detail = {}) override;
    int ask(QWidget* parent, const Question& question) override;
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
