// What must not be missed is shown above the view until dismissed: another
// program changing or removing the map, a failed load or save, each with
// the actions it offers, pressed here as a user would.
#include "app/scenery_map_config.h"
#include "map/window/map_window.h"
#include "support/map_window_fixture.h"
#include "ui/status_texts.h"
#include "ui/surface_widget.h"
#include "ui/warning_bar.h"

#include <QPushButton>
#include <QSaveFile>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Drives a real MapWindow over files in a temporary folder and reads back its warning bar, grid,
// journal and the bytes on disk. The fixture loads a map of 1s and shows the window; the tests
// then rewrite or remove the file from outside, wait until a message with the expected topic is
// posted, and click the bar's buttons, found by object name. Outside writes have to come after the
// load, or there is no change to notice. FakeDialogs stands between the window and the user: it
// holds the file names to hand out and records the questions asked.
constexpr int kWaitMs = 10000;

class WarningBarTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running. Tile 2 is written before the load so
    // that edit() has a palette entry to drop, and the window is exposed because the tests measure
    // its layout and click in it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map_path = dir.filePath("obj.bmp");
        ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int, int) { return 1; })));
        ASSERT_TRUE(write_tile(dir.filePath("p002.def")));
        ASSERT_TRUE(w.load_map(map_path));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    WarningBar& bar() const { return *w.warning_bar(); }
    // Cell (4, 4) gets 2 by a drop: unsaved work.
    void edit() {
        std::unique_ptr<QMimeData> mime(w.palette_mime(2));
        const Viewport& v = w.viewport();
        // The half cell aims at the middle of the cell, away from rounding at its edges. With
        // origin 0 and zoom 8, (4 - 0 + 0.5) * 8 = 36, inside the cell's pixels 32 to 39.
        w.view_dropped(mime.get(), (4 - v.origin_col + 0.5) * v.zoom, (4 - v.origin_row + 0.5) * v.zoom);
        ASSERT_EQ(w.grid().at(4, 4), 2);
    }
    // qWaitFor runs the event loop, which lets file notices reach the window, and returns as soon
    // as the topic is there. A topic already on the bar ends the wait at once, so a second change
    // under the same topic needs a wait on something else.
    bool wait_for_topic(const QString& topic) {
        return QTest::qWaitFor([&] { return bar().has_topic(topic); }, kWaitMs);
    }
    // The shown button of the bar whose object name is `name`.
    template <typename Button = QPushButton>
    Button* button(const QString& name) const {
        // Several messages can hold buttons of one name, so the first one not hidden within the
        // bar is taken. The name must match in full: "save" does not find the button of "Save
        // As…".
        for (Button* b : bar().findChildren<Button*>(name))
            if (b->isVisibleTo(&bar())) return b;
        return nullptr;
    }
    // The texts come in the order of the message's actions; an unknown topic gives an empty list.
    QStringList actions_of(const QString& topic) const {
        QStringList out;
        for (const WarningBar::Shown& s : bar().shown())
            if (s.warning.topic == topic)
                for (const WarningAction& a : s.warning.actions) out << a.text;
        return out;
    }

    QTemporaryDir dir;
    QString map_path;
    FakeDialogs dialogs;
    // Declared last: the window is built with `dialogs`, and goes away before the dialogs and the
    // folder it works in.
    MapWindow w{scenery_map_config(), dialogs};
};

TEST_F(WarningBarTest, TheBarTakesTheTopOfTheViewUntilDismissed) {
    EXPECT_TRUE(bar().isHidden());
    EXPECT_EQ(w.view_widget()->y(), 0);
    // Taken while the bar is hidden, as the measure for both the shrunken and the restored view.
    const int full_height = w.view_widget()->height();

    bar().post({"a", WarningKind::warning, "First message", {}});
    bar().post({"b", WarningKind::error, "Second message", {}});
    bar().post({"a", WarningKind::warning, "First message, again", {}});  // replaces, not added
    ASSERT_EQ(bar().shown().size(), 2u);
    EXPECT_EQ(bar().text_of("a"), "First message, again");
    EXPECT_FALSE(bar().isHidden());
    EXPECT_GT(bar().height(), 0);
    EXPECT_EQ(w.view_widget()->y(), bar().height());
    // The bar takes its height from the view and the lower edge stays put: with 600 in full and a
    // bar of 50, the view starts at 50 and is 550 high.
    EXPECT_EQ(w.view_widget()->y() + w.view_widget()->height(), full_height);
    // The view's picture follows its new size.
    EXPECT_EQ(w.view_widget()->surface().size(), w.view_widget()->size());

    // One click for each of the two topics. The button is looked up afresh each time, since the
    // one clicked before went with its message.
    for (int i = 0; i < 2; ++i) {
        auto* close = button<QToolButton>("dismiss");
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
    }
    EXPECT_TRUE(bar().shown().empty());
    EXPECT_TRUE(bar().isHidden());
    EXPECT_EQ(w.view_widget()->y(), 0);
    EXPECT_EQ(w.view_widget()->height(), full_height);
}

TEST_F(WarningBarTest, AnOutsideChangeOfUnsavedWorkOffersReloadKeepMineAndSaveAs) {
    // The value of cell (4, 4) tells whose map is held: 1 as loaded, 2 the edit, 3 theirs.
    const QByteArray theirs = square_map(16, [](int, int) { return 3; });
    const struct {
        const char* action;
        int cell_after;     // cell (4, 4) after the action
        bool asks_on_save;  // a later Save asks before replacing their file
    } cases[] = {
        {"Reload", 3, false},
        {"Keep Mine", 2, false},
        {"Save As…", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Every case starts from the same state: the last one left other bytes on disk or another
        // map open. The edit follows the load, which would replace it.
        ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int, int) { return 1; })));
        ASSERT_TRUE(w.load_map(map_path));
        edit();
        const QString copy = dir.filePath(QStringLiteral("copy_%1.bmp").arg(WarningBar::action_name(c.action)));
        dialogs.files.push_back(copy);  // what Save As… is given

        ASSERT_TRUE(write_bytes(map_path, theirs));
        ASSERT_TRUE(wait_for_topic("map_file"));
        EXPECT_EQ(actions_of("map_file"), (QStringList{"Reload", "Keep Mine", "Save As…"}));
        EXPECT_TRUE(bar().text_of("map_file").contains("obj.bmp")) << bar().text_of("map_file").toStdString();
        EXPECT_EQ(w.grid().at(4, 4), 2);  // nothing changed before the user chose

        QPushButton* b = button(WarningBar::action_name(c.action));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        // mouseClick delivers its events before it returns, so the result is checked without a
        // wait.
        EXPECT_FALSE(bar().has_topic("map_file"));
        EXPECT_EQ(w.grid().at(4, 4), c.cell_after);
        if (QString(c.action) == "Save As…") {
            // Save As… moves the window to the copy and leaves the other program's file as it
            // wrote it.
            EXPECT_EQ(w.map_path(), QFileInfo(copy).absoluteFilePath());
            EXPECT_EQ(load_map_file(copy).map->bytes, w.map_file().bytes);
            EXPECT_EQ(read_bytes(map_path), theirs);
            continue;
        }
        // Neither Reload nor Keep Mine asks for a file name, so the queued copy is dropped before
        // the next case queues its own.
        dialogs.files.clear();
        // Reload gives up the edit and leaves nothing to save; Keep Mine leaves the 2 as unsaved
        // work.
        EXPECT_EQ(w.journal().unsaved(), c.cell_after == 2);
        // Keep Mine was the answer: Save now replaces their file without
        // asking again.
        if (w.journal().unsaved()) {
            // Questions pile up over the cases, so the count is compared with the one just before
            // the save.
            const std::size_t asked = dialogs.asked.size();
            ASSERT_TRUE(w.save());
            EXPECT_EQ(dialogs.asked.size(), asked + (c.asks_on_save ? 1 : 0));
            EXPECT_EQ(read_bytes(map_path), w.map_file().bytes);
        }
    }
}

TEST_F(WarningBarTest, ACleanMapChangedOutsideIsReloadedAndSaid) {
    ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int, int) { return 4; })));
    ASSERT_TRUE(wait_for_topic("map_file"));
    // With no unsaved work nothing can be lost, so the window loads the new file without asking,
    // and the 4s are in the grid by the time the message is up.
    EXPECT_EQ(w.grid().at(0, 0), 4);
    EXPECT_EQ(bar().shown().front().warning.kind, WarningKind::information);
    EXPECT_TRUE(bar().text_of("map_file").contains("loaded again"));

    // Changed again into something that cannot be read: the map stays,
    // the message says why and offers to try again.
    ASSERT_TRUE(write_bytes(map_path, "not a bitmap"));
    // The topic is on the bar from the first change, so the wait is for the new text instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar().text_of("map_file").contains("cannot be read"); }, kWaitMs));
    EXPECT_EQ(w.grid().at(0, 0), 4);
    EXPECT_EQ(actions_of("map_file"), (QStringList{"Reload", "Keep Mine", "Save As…"}));
    // Put right by the other program: Reload takes it.
    ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int, int) { return 5; })));
    // No button is clicked here: the wait ends when the window itself has taken the readable file
    // and the 4 has become 5.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.grid().at(0, 0) == 5; }, kWaitMs));
}

TEST_F(WarningBarTest, ARemovedMapIsSaidAndSaveWritesItAgain) {
    edit();
    ASSERT_TRUE(QFile::remove(map_path));
    ASSERT_TRUE(wait_for_topic("map_file"));
    EXPECT_TRUE(bar().text_of("map_file").contains("removed")) << bar().text_of("map_file").toStdString();
    // Reload is not offered, as there is no file to read.
    EXPECT_EQ(actions_of("map_file"), (QStringList{"Save", "Save As…"}));
    QTest::mouseClick(button("save"), Qt::LeftButton);
    EXPECT_FALSE(bar().has_topic("map_file"));
    EXPECT_EQ(load_map_file(map_path).map->bytes, w.map_file().bytes);
    EXPECT_FALSE(w.journal().unsaved());
}

TEST_F(WarningBarTest, FailedLoadsAndSavesStayOnTheBar) {
    const QString bad = dir.filePath("bad.bmp");
    // Two bytes are the start of a bitmap's header and no more, so the load must fail.
    ASSERT_TRUE(write_bytes(bad, "BM"));
    EXPECT_FALSE(w.load_map(bad));
    ASSERT_TRUE(bar().has_topic("load"));
    EXPECT_TRUE(bar().text_of("load").contains("bad.bmp")) << bar().text_of("load").toStdString();
    EXPECT_EQ(bar().shown().front().warning.kind, WarningKind::error);
    // A successful load takes the old failure away.
    ASSERT_TRUE(w.load_map(map_path));
    EXPECT_FALSE(bar().has_topic("load"));

    edit();
    int attempts = 0;
    // Counting the calls makes the first save fail and the second succeed: QSaveFile does not
    // create the missing folder, so its open fails.
    w.save_file_factory = [&](const QString& path) -> std::unique_ptr<QSaveFile> {
        ++attempts;
        // The first attempt goes to a folder that is not there.
        return std::make_unique<QSaveFile>(attempts == 1 ? dir.filePath("gone/obj.bmp") : path);
    };
    EXPECT_FALSE(w.save());
    ASSERT_TRUE(bar().has_topic("save"));
    EXPECT_EQ(actions_of("save"), (QStringList{"Try Again", "Save As…"}));
    // A failed save must not mark the work as saved.
    EXPECT_TRUE(w.journal().unsaved());
    QTest::mouseClick(button("try_again"), Qt::LeftButton);
    EXPECT_FALSE(bar().has_topic("save"));
    EXPECT_FALSE(w.journal().unsaved());
    EXPECT_EQ(read_bytes(map_path), w.map_file().bytes);
}

TEST_F(WarningBarTest, OverwritingAFileChangedOutsideDefaultsToCancel) {
    edit();
    ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int, int) { return 3; })));
    // The window has to know of the change before the save, or it has no reason to ask.
    ASSERT_TRUE(wait_for_topic("map_file"));
    EXPECT_FALSE(w.save());  // the fake dialogs answer with the last button
    ASSERT_EQ(dialogs.asked.size(), 1u);
    const Question& q = dialogs.asked.back();
    // Guards the index used on the next line.
    ASSERT_TRUE(q.default_button >= 0 && q.default_button < q.buttons.size());
    EXPECT_EQ(q.buttons[q.default_button], "Cancel");
    EXPECT_EQ(q.buttons.back(), "Cancel");  // Escape answers Cancel too
}

TEST_F(WarningBarTest, StatusTextsFitOrElideWithTheWholeTextInTheirTooltip) {
    auto* bar_below = qobject_cast<ElidingStatusBar*>(w.statusBar());
    ASSERT_NE(bar_below, nullptr);
    const QString long_name = dir.filePath(QString(60, QLatin1Char('x')) + ".bmp");
    ASSERT_TRUE(write_bytes(long_name, "BM"));
    const struct {
        int width;
        bool elided;
    } cases[] = {{3000, false}, {360, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        w.resize(c.width, w.height());
        // Accepts a smaller width as well, since a screen may not grant the 3000 asked for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.width() == c.width || w.width() < c.width; }, kWaitMs));
        EXPECT_FALSE(w.load_map(long_name));
        const QString message = w.statusBar()->currentMessage();
        // currentMessage() holds the whole text at both widths; what is cut is the text shown.
        ASSERT_TRUE(message.contains(QString(60, QLatin1Char('x'))));
        if (c.elided) {
            // 0x2026 is the single ellipsis character, not three dots.
            EXPECT_TRUE(bar_below->shown_message().endsWith(QChar(0x2026))) << bar_below->shown_message().toStdString();
            EXPECT_LT(bar_below->shown_message().size(), message.size());
            EXPECT_EQ(bar_below->message_tooltip(), message);
        } else {
            EXPECT_EQ(bar_below->shown_message(), message);
            EXPECT_TRUE(bar_below->message_tooltip().isEmpty());
        }
        // The readouts beside it shrink rather than push it out.
        for (auto* label : w.statusBar()->findChildren<ElidedLabel*>())
            EXPECT_LE(label->width(), w.width()) << label->objectName().toStdString();
    }
}

}  // namespace
