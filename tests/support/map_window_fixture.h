#pragma once
// Helpers of the map window tests: dialogs that answer from a script, and
// scenery folders made on the fly (support/scenery_files.h).
#include "support/fake_asker.h"
#include "support/scenery_files.h"
#include "ui/dialogs.h"

#include <QMimeData>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <optional>
#include <vector>

// Answers file dialogs, the save question and other questions from
// queues; an empty queue answers "cancelled" (for other questions: the
// last button). Records what was asked.
class FakeDialogs : public Dialogs {
public:
    std::deque<std::optional<QString>> files;
    std::deque<Answer> answers;
    std::deque<QString> choices;  // the caption of the button to press
    std::vector<FileDialogSpec> file_specs;
    std::vector<QString> questions;  // "title|text", and "|detail" when there is one
    std::vector<Question> asked;

    std::optional<QString> choose_file(QWidget*, const FileDialogSpec& spec) override {
        file_specs.push_back(spec);
        if (files.empty()) return std::nullopt;
        std::optional<QString> f;
        f.swap(files.front());
        files.pop_front();
        return f;
    }
    Answer ask_save(QWidget*, const QString& title, const QString& text, const QString& detail) override {
        questions.push_back(title + QLatin1Char('|') + text +
                            (detail.isEmpty() ? QString() : QLatin1Char('|') + detail));
        if (answers.empty()) return Answer::Cancel;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    int ask(QWidget*, const Question& q) override { return scripted_answer(q, choices, asked); }
};
