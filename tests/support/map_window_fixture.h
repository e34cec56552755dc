#pragma once
// Helpers of the map window tests: dialogs that answer from a script, and
// scenery folders made on the fly (support/scenery_files.h).
#include "support/fake_asker.h"
#include "support/scenery_files.h"
#include "ui/dialogs.h"

#include <QMimeData>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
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

    // The answers of lists, in turn: the first row left whose tooltip holds
    // `row`, and the caption of the action taken on it; a choice that names
    // no action of the list (its close button) or no row left closes it,
    // as does running out of choices.
    struct ListChoice {
        QString row;
        QString action;
    };
    std::deque<ListChoice> list_choices;
    std::vector<ListQuestion> lists;
    void ask_list(QWidget*, const ListQuestion& q, const ListAction& act) override {
        lists.push_back(q);
        std::vector<bool> done(q.rows.size(), false);
        while (!list_choices.empty() && std::find(done.begin(), done.end(), false) != done.end()) {
            const ListChoice c = list_choices.front();
            list_choices.pop_front();
            const int action = static_cast<int>(q.actions.indexOf(c.action));
            int row = -1;
            for (std::size_t i = 0; i < q.rows.size() && row < 0; ++i)
                if (!done[i] && q.rows[i].tooltip.contains(c.row)) row = static_cast<int>(i);
            if (action < 0 || row < 0) return;
            if (act(row, action)) done[static_cast<std::size_t>(row)] = true;
        }
    }
};
