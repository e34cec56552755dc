// The editor itself, killed with SIGKILL while a user paints: on a display
// of its own (Xvfb), driven with xdotool as a user would, its recovery file
// read as the killed program left it, then the editor started again on the
// map, Restore chosen with Enter and the map saved with Ctrl+S. Nothing a
// finished gesture did may be lost, at most the gesture in flight; the
// saved map must hold exactly the cells of the gestures that came through.
//
// Each round paints on cells of its own, so that every gesture changes
// cells and makes one step. GROUNDLOOM_KILL_ROUNDS sets how many rounds run
// (3 by default); the figures of the loop are printed at its end.
#include "app/scenery_map_config.h"
#include "map/file/map_file.h"
#include "map/window/map_window.h"
#include "recovery/map_replay.h"
#include "recovery/recovery_file.h"
#include "support/bmp_writer.h"
#include "support/map_window_fixture.h"
#include "support/private_display.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>

namespace {

constexpr int kSide = 64;
constexpr int kWaitMs = PrivateDisplay::kWaitMs;
// The display's screen, which the editor's window fills on its first
// start, and where the map view starts in it: below its menu bar, tool bar
// and the tabs of its two maps, at its left edge. A 64-cell map is fitted
// to the view at zoom 8, in its middle, some pixels from its left edge and
// up to 32 below its top: the gestures' rows are counted from there.
const QString kScreen = QStringLiteral("900x700x24");
constexpr int kViewTop = 84;
constexpr int kMapTop = 32;
// Pixels between gestures, never less than a cell: a round's clicks go
// along a row, its drag below them, what is in flight at the kill below
// that, each round in a band of its own. A restored editor's view starts
// lower, below the message that says what was restored: those rounds keep
// to bands 2 to 19 of blocks 0 and 1, the first round to block 2.
constexpr int kSpacing = 16;
constexpr int kBand = 24;
constexpr int kBlock = 128;
constexpr int kBands = 18;

class EditorKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
        map_path = scenery.filePath("obj.bmp");
        BmpSpec spec;
        spec.width = spec.height = kSide;
        spec.pixels = QByteArray(kSide * kSide, 3);
        base = make_bmp(spec);
        QFile f(map_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(base) == base.size());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display.name());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("XDG_DATA_HOME", data.filePath("data"));
        env.insert("XDG_CONFIG_HOME", data.filePath("config"));
        // The X keyboard library copies key names with strndup from buffers
        // without a terminating zero, which is allowed but which a strict
        // string check reads past (the editor runs on the xcb platform).
        if (env.contains("ASAN_OPTIONS"))
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":strict_string_checks=0");
    }
    void TearDown() override {
        if (editor && editor->state() != QProcess::NotRunning) {
            editor->kill();
            editor->waitForFinished(kWaitMs);
        }
    }

    // xdotool's output, trimmed; empty when it failed.
    QString xdotool(const QStringList& args) { return run_xdotool(env, args); }
    // The first visible window of the editor whose caption matches `name`,
    // if there is one now.
    QString find(const QString& name) {
        return xdotool(
                   {"search", "--all", "--onlyvisible", "--pid", QString::number(editor->processId()), "--name", name})
            .section('\n', 0, 0);
    }
    // The same, waited for.
    QString window(const QString& name) {
        QString id;
        // An empty id after the wait is what the caller checks.
        static_cast<void>(QTest::qWaitFor([&] { return !(id = find(name)).isEmpty(); }, kWaitMs));
        return id;
    }
    // Starts the editor on the map; with `offered`, the offer to restore the
    // work of the editor killed before comes first (as the map loads,
    // before the window shows) and is answered with Enter: Restore.
    void start_editor(bool offered) {
        editor = std::make_unique<QProcess>();
        editor->setProcessEnvironment(env);
        editor->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor->start(QStringLiteral(GROUNDLOOM_EDITOR), {map_path});
        ASSERT_TRUE(editor->waitForStarted(kWaitMs));
        if (offered) {
            const QString question = window("^Groundloom$");
            ASSERT_FALSE(question.isEmpty()) << "no offer to restore";
            // Keys go to the window under the pointer (there is no window
            // manager to give the focus).
            ASSERT_TRUE(until(
                [&] {
                    xdotool({"mousemove", "--window", question, "10", "10"});
                    xdotool({"key", "Return"});
                },
                [&] { return find("^Groundloom$").isEmpty(); }))
                << "the offer was not answered";
        }
        win = window("^obj\\.bmp");
        ASSERT_FALSE(win.isEmpty()) << "the editor's window did not show";
    }
    void kill_editor() {
        ::kill(static_cast<pid_t>(editor->processId()), SIGKILL);
        ASSERT_TRUE(editor->waitForFinished(kWaitMs));
        EXPECT_EQ(editor->exitStatus(), QProcess::CrashExit);
    }
    // The recovery files in the editor's data folder.
    QStringList recovery_files() const {
        QStringList out;
        QDirIterator it(data.filePath("data"), {"*.recovery"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) out << it.next();
        return out;
    }
    // Steps the running editor's recovery file holds (0 before there is one).
    int recorded_steps() {
        const QStringList files = recovery_files();
        if (files.size() != 1) return 0;
        const std::optional<RecoveryContent> c = recovery_format::read(files.front());
        return c ? static_cast<int>(c->records.size()) : 0;
    }
    void mouse(const QStringList& args) { xdotool(QStringList{"mousemove", "--window", win} + args); }
    void at(int x, int y) { mouse({QString::number(x), QString::number(y + kViewTop + kMapTop)}); }
    void click(int x, int y) {
        at(x, y);
        xdotool({"click", "1"});
    }
    void drag(int x0, int x1, int y, bool release) {
        at(x0, y);
        xdotool({"mousedown", "1"});
        for (int x = x0; x <= x1; x += 6) at(x, y);
        if (release) xdotool({"mouseup", "1"});
    }
    // Does `act` until `done` holds, up to ten times: a key pressed as a
    // window has just shown can be lost before the program takes keys.
    static bool until(const std::function<void()>& act, const std::function<bool()>& done) {
        for (int i = 0; i < 10; ++i) {
            act();
            if (QTest::qWaitFor(done, 2000)) return true;
        }
        return false;
    }
    // The cells of the map file on disk.
    std::vector<std::uint8_t> cells_on_disk() {
        const MapLoadResult loaded = load_map_file(map_path);
        if (!loaded.map) return {};
        CellGrid grid;
        read_map(*loaded.map, grid);
        return grid.cells;
    }

    PrivateDisplay display{kScreen};
    QTemporaryDir scenery, data;
    QString map_path;
    QByteArray base;
    QProcessEnvironment env;
    std::unique_ptr<QProcess> editor;
    QString win;
};

TEST_F(EditorKillTest, AKilledEditorLosesAtMostTheGestureInFlight) {
    const int rounds = qEnvironmentVariableIsSet("GROUNDLOOM_KILL_ROUNDS")
                           ? qEnvironmentVariableIntValue("GROUNDLOOM_KILL_ROUNDS")
                           : 3;
    QRandomGenerator random(qEnvironmentVariableIntValue("GROUNDLOOM_KILL_SEED") + 1);
    int sent = 0, acknowledged = 0, restored = 0, in_flight_kept = 0, in_flight_lost = 0;
    std::vector<std::uint8_t> expected;  // the cells the last killed editor's work comes to
    for (int round = 0; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(start_editor(round > 0));
        if (round > 0) {
            // The work of the editor killed before, restored with Enter
            // (Restore is the default), saved with Ctrl+S.
            const std::vector<std::uint8_t> before = cells_on_disk();
            ASSERT_TRUE(until(
                [&] {
                    click(100, 100);  // the window takes keys once clicked; the Pan tool changes no cell
                    xdotool({"key", "ctrl+s"});
                },
                [&] { return cells_on_disk() != before; }))
                << "the map was not saved";
            ASSERT_EQ(cells_on_disk(), expected) << "the restored map is not the work that came through";
            // Saved: nothing is left to recover.
            ASSERT_TRUE(QTest::qWaitFor([&] { return recovery_files().isEmpty(); }, kWaitMs));
        }
        if (round == rounds) break;

        // Gestures each waited for until its step is in the recovery file.
        // The 64 x 64 map is fitted at zoom 8 into the middle of the view,
        // about 25 pixels from its left edge.
        const int block = round == 0 ? 2 : (round - 1) / kBands % 2;
        const int left_edge = 80 + kBlock * block;
        const int row = 8 + kBand * (round == 0 ? 0 : 2 + (round - 1) % kBands);
        const int gestures = 1 + static_cast<int>(random.bounded(5));
        for (int g = 0; g < gestures; ++g) {
            const int before = recorded_steps();
            const auto gesture = [&] {
                if (g == 2)
                    drag(left_edge, left_edge + 60, row + 8, true);
                else
                    click(left_edge + kSpacing * g, row);
            };
            const auto step_made = [&] { return recorded_steps() == before + 1; };
            if (g == 0) {
                // The Brush (size 1, painting entry 0), then a click on a
                // cell it has not painted, until the click paints it.
                ASSERT_TRUE(until(
                    [&] {
                        at(100, 100);
                        xdotool({"key", "b"});
                        gesture();
                    },
                    step_made))
                    << "the first gesture made no step";
            } else {
                gesture();
                ASSERT_TRUE(QTest::qWaitFor(step_made, kWaitMs)) << "gesture " << g << " made no step";
            }
            ++sent;
            ++acknowledged;
        }
        // Then the kill: after the last, in the middle of a drag, or just
        // after a click nobody waited for.
        const int last = static_cast<int>(random.bounded(3));
        if (last == 1) drag(left_edge, left_edge + 100, row + 16, false);
        if (last == 2) click(left_edge + 100, row + 16);
        sent += last > 0 ? 1 : 0;
        const int acknowledged_here = gestures;
        ASSERT_NO_FATAL_FAILURE(kill_editor());
        if (last == 1) xdotool({"mouseup", "1"});

        // What the killed editor left: every acknowledged step, at most one more.
        const QStringList files = recovery_files();
        ASSERT_EQ(files.size(), 1);
        const std::optional<RecoveryContent> left = recovery_format::read(files.front());
        ASSERT_TRUE(left);
        const int steps = static_cast<int>(left->records.size());
        EXPECT_GE(steps, acknowledged_here);
        EXPECT_LE(steps, acknowledged_here + (last == 2 ? 1 : 0));  // a drag not released made no step
        restored += steps;
        if (last == 2) (steps > acknowledged_here ? in_flight_kept : in_flight_lost) += 1;
        if (last == 1) in_flight_lost += 1;
        // The cells the next editor must restore.
        CellGrid grid;
        read_map(*parse_map_file(left->base, "base").map, grid);
        EXPECT_EQ(replay_cells(*left, grid.cells), steps);
        expected = grid.cells;
    }
    std::printf(
        "kill loop: %d rounds, %d gestures sent, %d acknowledged, %d steps restored; gesture in flight at the "
        "kill kept %d times, lost %d times; acknowledged gestures lost: %d\n",
        rounds, sent, acknowledged, restored, in_flight_kept, in_flight_lost,
        acknowledged - (restored - in_flight_kept));
    EXPECT_EQ(restored - in_flight_kept, acknowledged);
}

TEST_F(EditorKillTest, AFileHasOneEditorAcrossProgramsUntilItsHolderDies) {
    ASSERT_NO_FATAL_FAILURE(start_editor(false));
    // This process shares the editor's data folder, where the locks are.
    const QByteArray own_data = qgetenv("XDG_DATA_HOME");
    const QString own_name = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", data.filePath("data").toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("Groundloom"));
    FakeDialogs dialogs;
    {
        MapWindow here(scenery_map_config(), dialogs);
        dialogs.choices.push_back("Cancel");
        EXPECT_FALSE(here.load_map(map_path));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].text,
                  QStringLiteral("obj.bmp is open in another Groundloom (process %1).").arg(editor->processId()));
        EXPECT_EQ(dialogs.asked[0].buttons, (QStringList{"Open Read-Only", "Cancel"}));
        EXPECT_TRUE(here.map_path().isEmpty());
        dialogs.choices.push_back("Open Read-Only");
        EXPECT_TRUE(here.load_map(map_path));
        EXPECT_TRUE(here.read_only());
    }
    // The editor dies holding the lock: the next window takes it over.
    ASSERT_NO_FATAL_FAILURE(kill_editor());
    dialogs.asked.clear();
    MapWindow after(scenery_map_config(), dialogs);
    EXPECT_TRUE(after.load_map(map_path));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_FALSE(after.read_only());
    qputenv("XDG_DATA_HOME", own_data);
    QCoreApplication::setApplicationName(own_name);
}

}  // namespace
