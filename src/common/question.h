#pragma once
// A question with buttons of its own, and who answers it. Models that must
// ask the user something (open a file another window holds read-only? load
// the other map of a scenery too?) ask an Asker and know no widgets: a
// window answers with a box over itself (ui/dialogs.h), a test from a
// script.
#include <QString>
#include <QStringList>

// "Overwrite", "Save As…", "Cancel": the buttons left to right.
struct Question {
    QString title;
    QString text;
    QString detail;          // a second, smaller paragraph; may be empty
    QStringList buttons;     // left to right; the last one is what Escape answers
    int default_button = 0;  // the index of the button Enter answers
};

class Asker {
public:
    virtual ~Asker() = default;
    // The index of the button chosen in `question.buttons`.
    virtual int ask(const Question& question) = 0;
};
