// The real question box: Enter answers the button the question names as its
// default, Escape the last one. The real list: an action on a row takes the
// row off the list when it was dealt with, the list closes when none is left
// or on its close button.
#include "ui/dialogs.h"

#include <QApplication>
#include <QListWidget>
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

TEST(QtDialogs, AListsRowsGoAsTheyAreDealtWithAndItClosesWhenNoneIsLeft) {
    const ListQuestion q{"Groundloom",
                         "Unsaved work",
                         {{"obj.bmp", "/a/obj.bmp"}, {"texture.bmp", "/a/texture.bmp"}, {"p003.def", "/a/p003.def"}},
                         {"Restore", "Discard"},
                         "Later"};
    const auto click = [](QDialog* box, const QString& text) {
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text() == text) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    };
    // Each step runs once the list is up: the current row, then a button.
    struct Step {
        int row;
        const char* button;
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::pair<int, int>> acted;  // (row of the question, action)
        int rows_at_last_step;                   // the rows the last step saw
    } cases[] = {
        // Restore of row 1 fails (not dealt with): it stays, as the others.
        {"closed by Later", {{1, "Restore"}, {0, "Discard"}, {0, "Later"}}, {{1, 0}, {0, 1}}, 2},
        {"closed when none is left", {{0, "Discard"}, {0, "Discard"}, {0, "Discard"}}, {{0, 1}, {1, 1}, {2, 1}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<int, int>> acted;
        std::size_t next = 0;
        int rows_seen = -1;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || next >= c.steps.size()) return;
            auto* list = box->findChild<QListWidget*>("list");
            rows_seen = list->count();
            list->setCurrentRow(c.steps[next].row);
            click(box, QString::fromUtf8(c.steps[next++].button));
        });
        answer.start();
        default_dialogs().ask_list(nullptr, q, [&](int row, int action) {
            acted.emplace_back(row, action);
            return !(row == 1 && action == 0);
        });
        answer.stop();
        EXPECT_EQ(acted, c.acted);
        EXPECT_EQ(next, c.steps.size());
        EXPECT_EQ(rows_seen, c.rows_at_last_step);
    }
}

}  // namespace
