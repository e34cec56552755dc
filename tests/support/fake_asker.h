#pragma once
// Answers a model's questions from a script: each answer is the caption of
// the button to press; with none left, the last button (Escape's). Keeps
// what was asked.
#include "common/question.h"

#include <deque>
#include <vector>

// The answer to `q` from `choices` (the first one taken), kept in `asked`.
inline int scripted_answer(const Question& q, std::deque<QString>& choices, std::vector<Question>& asked) {
    asked.push_back(q);
    const int last = static_cast<int>(q.buttons.size()) - 1;
    if (choices.empty()) return last;
    const int i = static_cast<int>(q.buttons.indexOf(choices.front()));
    choices.pop_front();
    return i < 0 ? last : i;
}

class FakeAsker : public Asker {
public:
    std::deque<QString> choices;
    std::vector<Question> asked;

    int ask(const Question& q) override { return scripted_answer(q, choices, asked); }
};
