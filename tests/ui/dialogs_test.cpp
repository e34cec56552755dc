// The real question box: Enter answers the button the question names as its
// default, Escape the last one.
#include "ui/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(QtDialogs, TheQuestionsDefaultButtonIsTheOneEnterPresses) {
    const struct {
        int default_button;
        Qt::Key key;
        int want;
    } cases[] = {
        {2, Qt::Key_Return, 2},  // the overwrite question: Enter cancels
        {0, Qt::Key_Return, 0},
        {0, Qt::Key_Escape, 2},
    };
    for (const auto& c : cases) {
        Question q{"Groundloom",
                   "obj.bmp was changed by another program.",
                   {},
                   {"Overwrite", "Save As…", "Cancel"},
                   c.default_button};
        QString seen_default;
        // Answers the box once it is up.
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            answer.stop();
            if (box->defaultButton()) seen_default = box->defaultButton()->text();
            QTest::keyClick(box, c.key);
        });
        answer.start();
        EXPECT_EQ(default_dialogs().ask(nullptr, q), c.want);
        EXPECT_EQ(seen_default, q.buttons[c.default_button]);
    }
}

}  // namespace
