// The editor's start over a recovery folder of crafted files: sources of
// /proc that would fill memory or block, a sparse 64 GiB file with a whole
// header, sources that are gone or are no map, a FIFO and a link, a name
// that is not the key of its source, dates no clock gives, a path longer
// than any screen. The start ends, reads little, offers no work to be put
// back where it names but the work of a real map, tells every file it does
// not offer, and writes nothing to any path a recovery file names.
#include "app/scenery_editor.h"
#include "hostile_support.h"
#include "map/model/edit_journal.h"
#include "recovery/recovery_offer.h"
#include "recovery/recovery_store.h"
#include "support/map_window_fixture.h"
#include "ui/warning_bar.h"
#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>

namespace {

const QDateTime kStarted = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);

RecoveryHeader header_of(const QString& source, const QByteArray& base, RecoveryHeader::Kind kind) {
    RecoveryHeader h;
    h.kind = kind;
    h.window = kind == RecoveryHeader::Kind::map ? QStringLiteral("map_edit") : QStringLiteral("tile_edit");
    h.source = source;
    h.source_size = base.size();
    h.source_crc32 = recovery_format::crc32_of(base);
    h.started = kStarted;
    return h;
}

// A map's recovery file: cell 3 of the first row painted 7, at `made`.
QByteArray map_recovery(const QString& source, const QByteArray& base, const QDateTime& made = kStarted) {
    const std::vector<std::uint8_t> runs{3, 1}, none;
    RecoveryHeader h = header_of(source, base, RecoveryHeader::Kind::map);
    if (made != kStarted) h.started = made;
    return recovery_format::file_start(h, base.size()) + base +
           recovery_format::cells_record(CellChange{runs, 1, none, 7}, made);
}

// A tile's recovery file: a tile of one sphere given a second one.
QByteArray tile_recovery(const QString& source) {
    const QByteArray base = "1\r\n" + hostile::sphere_lines(1);
    return recovery_format::file_start(header_of(source, base, RecoveryHeader::Kind::tile), base.size()) + base +
           recovery_format::definition_record("2\r\n" + hostile::sphere_lines(2), kStarted);
}

class CraftedStart : public ::testing::Test {
public:
    void SetUp() override { empty_folder(); }
    void TearDown() override { empty_folder(); }
    void empty_folder() {
        QDir(folder).removeRecursively();
        ASSERT_EQ(recovery_store::folder(), folder);
    }
    // Stages `bytes` as the recovery file of `source`, named as its
    // recorder names it (or with the key of `named_for`).
    QString stage(const QString& source, const QByteArray& bytes, const QString& named_for = {}) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("%1-1800000000000-%2.recovery")
                                      .arg(recovery_store::key_of(named_for.isEmpty() ? source : named_for))
                                      .arg(++m_staged));
        EXPECT_TRUE(hostile::write_file(path, bytes));
        return path;
    }

    QTemporaryDir scenery;
    const QString folder = recovery_store::folder();
    const QByteArray map = square_map(8, [](int, int) { return 1; });
    const QString notes = scenery.filePath("notes.txt");
    const QString gone = scenery.filePath("gone/obj.bmp");
    int m_staged = 0;
};

// The width of the widest word of `text` (a path has no spaces).
int widest_word(const QString& text) {
    const QFontMetrics metrics(QGuiApplication::font());
    int widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '))) widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

TEST_F(CraftedStart, EachCraftedFileIsRefusedOrOfferedOnlyForSaveAs) {
    enum class Offer { none, save_as_only, in_place };
    struct Case {
        const char* what;
        std::function<void(CraftedStart&)> stage;
        Offer offer;
        const char* refused;  // what the warning bar says of it, when it is not offered
    };
    const QString long_path = QStringLiteral("/") + QString(200, 'a').append('/').repeated(300) + "obj.bmp";
    const Case cases[] = {
        {"a source of /proc read whole would fill the memory",
         [](CraftedStart& t) { t.stage("/proc/self/pagemap", map_recovery("/proc/self/pagemap", t.map)); },
         Offer::save_as_only, nullptr},
        {"a source of /proc that blocks its reader",
         [](CraftedStart& t) { t.stage("/proc/kmsg", map_recovery("/proc/kmsg", t.map)); }, Offer::save_as_only,
         nullptr},
        {"a source that is gone", [](CraftedStart& t) { t.stage(t.gone, map_recovery(t.gone, t.map)); },
         Offer::save_as_only, nullptr},
        {"a source that is no map",
         [](CraftedStart& t) {
             ASSERT_TRUE(hostile::write_file(t.notes, "not a map"));
             t.stage(t.notes, map_recovery(t.notes, t.map));
         },
         Offer::save_as_only, nullptr},
        {"a tile file that is gone",
         [](CraftedStart& t) {
             const QString tile = t.scenery.filePath("gone/p003.def");
             t.stage(tile, tile_recovery(tile));
         },
         Offer::save_as_only, nullptr},
        {"a path wider than any screen",
         [&long_path](CraftedStart& t) { t.stage(long_path, map_recovery(long_path, t.map)); }, Offer::save_as_only,
         nullptr},
        {"dates no clock gives",
         [](CraftedStart& t) {
             const QString obj = t.scenery.filePath("obj.bmp");
             ASSERT_TRUE(write_bytes(obj, t.map));
             t.stage(obj, map_recovery(obj, t.map, QDateTime::fromMSecsSinceEpoch(9'000'000'000'000'000'000, Qt::UTC)));
         },
         Offer::in_place, nullptr},
        {"a sparse file of 64 GiB",
         [](CraftedStart& t) {
             ASSERT_TRUE(hostile::write_file(t.notes, "not a map"));
             const QString huge = t.stage(t.notes, {});
             ASSERT_TRUE(hostile::write_sparse_file(huge, map_recovery(t.notes, t.map), qint64(64) << 30));
         },
         Offer::none, "larger than a recovery file can be"},
        {"a FIFO",
         [](CraftedStart& t) {
             const QString fifo = QDir(t.folder).filePath(recovery_store::key_of(t.notes) + "-1-99.recovery");
             ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
         },
         Offer::none, "not a file (a FIFO)"},
        {"a link to /proc/kmsg",
         [](CraftedStart& t) {
             ASSERT_TRUE(QFile::link("/proc/kmsg",
                                     QDir(t.folder).filePath(recovery_store::key_of(t.notes) + "-1-98.recovery")));
         },
         Offer::none, "not a file (a link)"},
        {"a name that is not the key of its source",
         [](CraftedStart& t) {
             const QString obj = t.scenery.filePath("obj.bmp");
             ASSERT_TRUE(write_bytes(obj, t.map));
             t.stage(obj, map_recovery(obj, t.map), "/home/someone/else.bmp");
         },
         Offer::none, "its name is not the key of the file it names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        empty_folder();
        c.stage(*this);
        if (::testing::Test::HasFatalFailure()) return;

        FakeDialogs dialogs;
        dialogs.choices = {"Restore"};
        SceneryEditor editor{dialogs};
        MapWindow& w = editor.map_window();
        const auto before = hostile::bytes_read_by_process();
        editor.offer_recovered_work();
        const auto after = hostile::bytes_read_by_process();
        if (before && after) {
            EXPECT_LT(*after - *before, 1024 * 1024);
        }
        const QString refused = w.warning_bar()->text_of("recovery_refused");
        if (c.offer == Offer::none) {
            EXPECT_TRUE(dialogs.asked.empty());
            EXPECT_TRUE(refused.contains(QLatin1String(c.refused))) << refused.toStdString();
            EXPECT_TRUE(w.map_path().isEmpty());
            continue;
        }
        EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        const Question& q = dialogs.asked[0];
        // What no file of ours can hold is never shown: no date beyond a
        // day ahead, no line wider than the box may be.
        EXPECT_FALSE(q.text.contains("2852")) << q.text.toStdString();
        EXPECT_TRUE(QRegularExpression("^[^ ]+ has unsaved changes (from \\d\\d:\\d\\d )?that were not saved")
                        .match(q.text)
                        .hasMatch())
            << q.text.toStdString();
        EXPECT_LE(widest_word(q.text + ' ' + q.detail), message_width(w)) << q.detail.toStdString();
        if (c.offer == Offer::in_place) {
            EXPECT_TRUE(q.detail.contains("Restore brings them back into")) << q.detail.toStdString();
            EXPECT_FALSE(w.map_path().isEmpty());
            continue;
        }
        EXPECT_TRUE(q.detail.contains("only Save As… writes, where you choose")) << q.detail.toStdString();
        // Restored with no file: Save asks where, and the answer Cancel
        // writes nothing anywhere.
        const bool tile = editor.tile_window() != nullptr;
        if (tile) {
            EXPECT_TRUE(editor.tile_window()->model().current_path().isEmpty());
            EXPECT_TRUE(editor.tile_window()->model().unsaved());
            EXPECT_EQ(editor.tile_window()->model().object_count(), 2);
            EXPECT_TRUE(editor.tile_window()->windowTitle().startsWith("Restored p003.def (no file"))
                << editor.tile_window()->windowTitle().toStdString();
            dialogs.files = {std::nullopt};
            EXPECT_FALSE(editor.tile_window()->save());
        } else {
            EXPECT_TRUE(w.map_path().isEmpty());
            EXPECT_TRUE(w.journal().unsaved());
            EXPECT_EQ(w.grid().at(3, 0), 7);
            EXPECT_TRUE(w.windowTitle().contains("no file")) << w.windowTitle().toStdString();
            EXPECT_LE(widest_word(w.warning_bar()->text_of("recovery")), message_width(w));
            dialogs.files = {std::nullopt};
            EXPECT_FALSE(w.save());
        }
        ASSERT_FALSE(dialogs.file_specs.empty());
        EXPECT_EQ(dialogs.file_specs.back().kind, FileDialogSpec::Kind::Save);
        EXPECT_FALSE(QFileInfo::exists(gone));
        EXPECT_FALSE(QFileInfo::exists(scenery.filePath("gone")));
        if (QFileInfo::exists(notes)) {
            EXPECT_EQ(hostile::file_bytes(notes), QByteArray("not a map"));
        }
        // The work is kept, under the name of where it was done, until it
        // is saved; the file it came from is the restore's own now.
        EXPECT_EQ(recovery_store::scan(folder).orphans.size(), 0u);
    }
}

// Work whose file is gone goes where the user chooses, and only there.
TEST_F(CraftedStart, WorkWhoseFileIsGoneIsSavedWhereTheUserChooses) {
    stage(gone, map_recovery(gone, map));
    FakeDialogs dialogs;
    dialogs.choices = {"Restore"};
    SceneryEditor editor{dialogs};
    MapWindow& w = editor.map_window();
    editor.offer_recovered_work();
    ASSERT_TRUE(w.map_path().isEmpty());
    const QString chosen = scenery.filePath("chosen.bmp");
    dialogs.files = {chosen};
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.map_path(), chosen);
    EXPECT_FALSE(w.journal().unsaved());
    EXPECT_FALSE(QFileInfo::exists(gone));
    CellGrid saved;
    ASSERT_TRUE(load_map_file(chosen).map);
    read_map(*load_map_file(chosen).map, saved);
    EXPECT_EQ(saved.at(3, 0), 7);
    EXPECT_TRUE(recovery_store::scan(folder).orphans.empty());
}

// Fifty files' work is one question, whose list restores or discards each;
// the files that are not offered are told together, once.
TEST_F(CraftedStart, FiftyOrphansAreOneQuestionAndTheRefusedOneMessage) {
    for (int i = 0; i < 50; ++i) {
        const QString source = scenery.filePath(QStringLiteral("s%1/obj.bmp").arg(i));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(source).absolutePath()));
        ASSERT_TRUE(write_bytes(source, map));
        stage(source, map_recovery(source, map));
    }
    for (const char* bad : {"-1-1.recovery", "-2-2.recovery"})
        ASSERT_TRUE(hostile::write_file(QDir(folder).filePath(recovery_store::key_of(notes) + bad), "GLRECOV1 cut"));

    FakeDialogs dialogs;
    dialogs.choices = {"Review…"};
    dialogs.list_choices = {{"/s7/", "Restore"}, {"/s9/", "Discard"}, {"", "Later"}};
    SceneryEditor editor{dialogs};
    MapWindow& w = editor.map_window();
    editor.offer_recovered_work();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "50 files have unsaved work");
    ASSERT_EQ(dialogs.lists.size(), 1u);
    EXPECT_EQ(dialogs.lists[0].rows.size(), 50u);
    EXPECT_EQ(dialogs.lists[0].actions, (QStringList{"Restore", "Discard"}));
    EXPECT_EQ(w.map_path(), scenery.filePath("s7/obj.bmp"));
    EXPECT_EQ(w.grid().at(3, 0), 7);
    EXPECT_EQ(recovery_store::scan(folder).orphans.size(), 48u);
    const QString refused = w.warning_bar()->text_of("recovery_refused");
    EXPECT_TRUE(refused.startsWith("2 recovery files were not offered: ")) << refused.toStdString();
    int rows = 0;
    for (const WarningBar::Shown& shown : w.warning_bar()->shown())
        rows += shown.warning.topic == "recovery_refused" ? 1 : 0;
    EXPECT_EQ(rows, 1);
}

// A restore's file that took the place of another one but was caught
// before that one went (a kill in between), begun by a clock ten years
// behind: the work is offered once, its Restore asks no save question and
// no change on disk is claimed, and one recovery file is left, the window's.
TEST_F(CraftedStart, WorkCarriedOnIsOfferedOnceAndRestoredWithoutFalseQuestions) {
    const QString obj = scenery.filePath("obj.bmp");
    ASSERT_TRUE(write_bytes(obj, map));
    const QString older = stage(obj, map_recovery(obj, map));
    RecoveryHeader h = header_of(obj, map, RecoveryHeader::Kind::map);
    h.started = kStarted.addYears(-10);
    h.replaces = QFileInfo(older).fileName();
    const std::vector<std::uint8_t> runs{3, 1}, none;
    stage(obj, recovery_format::file_start(h, map.size()) + map +
                   recovery_format::cells_record(CellChange{runs, 1, none, 7}, h.started));

    FakeDialogs dialogs;
    dialogs.choices = {"Restore"};
    SceneryEditor editor{dialogs};
    MapWindow& w = editor.map_window();
    editor.offer_recovered_work();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.questions.empty());  // no save question
    EXPECT_EQ(w.map_path(), obj);
    EXPECT_EQ(w.grid().at(3, 0), 7);
    // The watch looks at the file after a change in its folder, and finds
    // it as the window read it.
    QSignalSpy checked(&w.watched_file(), &WatchedFile::checked);
    ASSERT_TRUE(hostile::write_file(scenery.filePath("other.txt"), "x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return checked.count() > 0; }, 5000));
    EXPECT_FALSE(w.warning_bar()->has_topic("map_file")) << w.warning_bar()->text_of("map_file").toStdString();
    EXPECT_EQ(hostile::entries(folder).filter(".recovery").size(), 1);
    EXPECT_EQ(hostile::entries(folder).filter(".recovery").value(0), QFileInfo(w.recovery_file()).fileName());
    dialogs.asked.clear();
    editor.offer_recovered_work();
    EXPECT_TRUE(dialogs.asked.empty());
}

}  // namespace
