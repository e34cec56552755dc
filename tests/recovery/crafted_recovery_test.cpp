// Recovery folders staged by hand, as a damaged disk, another program or
// someone with a grudge leaves them: what a recovery file says is evidence.
// Nothing is read beyond what a refusal needs, no special file is opened,
// and a file whose source is gone or is something else now can only be
// restored into a new unsaved map, with no path to write to.
#include "hostile/hostile_support.h"
#include "map/model/edit_journal.h"
#include "recovery/recovery_offer.h"
#include "recovery/recovery_store.h"
#include "support/bmp_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using recovery_offer::RestoreKind;
using recovery_store::SourceNow;

// Two maps of one side differ in their cell bytes alone, so small_map(8, 3) against small_map(8)
// stands for a map edited since its recovery file was begun.
QByteArray small_map(int side, char value = 0) {
    BmpSpec spec;
    spec.width = spec.height = side;
    spec.pixels = QByteArray(side * side, value);
    return make_bmp(spec);
}

// The bytes of a recovery file of `source` with one cells record.
QByteArray recovery_bytes(const QString& source, const QByteArray& base, qint64 started = 1'800'000'000'000,
                          qint64 made = 1'800'000'060'000) {
    // Size and check sum are taken from `base` itself, not from what lies at `source`. The file
    // therefore agrees with itself, and a case can make it disagree with the disk by passing
    // another base.
    RecoveryHeader h;
    h.kind = RecoveryHeader::Kind::map;
    h.window = QStringLiteral("map_edit");
    h.source = source;
    h.source_size = base.size();
    h.source_crc32 = recovery_format::crc32_of(base);
    // The default start gives the same digits as the default tail in named_for, and the record is
    // made 60,000 ms, one minute, later.
    h.started = QDateTime::fromMSecsSinceEpoch(started, Qt::UTC);
    const std::vector<std::uint8_t> runs{3, 1}, none;
    // The order is the format's: the start, which is told the base's length, then the base's
    // bytes, then the records.
    return recovery_format::file_start(h, base.size()) + base +
           recovery_format::cells_record(CellChange{runs, 1, none, 7}, QDateTime::fromMSecsSinceEpoch(made, Qt::UTC));
}

// Keeps the scanned recovery files in `folder` and their sources in `scenery`, so that no source
// is ever counted or refused by a scan. The members are public because the case lambdas reach them
// through a CraftedRecovery reference, which protected access from a derived test would not allow.
class CraftedRecovery : public ::testing::Test {
public:
    QTemporaryDir folder;
    // Must stay declared before `map`, whose initialiser asks this directory for its path.
    QTemporaryDir scenery;
    QString map = scenery.filePath("obj.bmp");
    QByteArray map_bytes = small_map(8);

    // Runs once for a whole test, not for each case of a table, so a case must leave the map on
    // the disk as it found it.
    void SetUp() override { ASSERT_TRUE(hostile::write_file(map, map_bytes)); }
    // Where a recovery file of `source` goes, named as its recorder names it.
    QString named_for(const QString& source, const char* tail = "-1800000000000-4242.recovery") const {
        // Files of one source differ only in their tail. A test that wants two of them side by
        // side has to pass another tail, or the second write replaces the first.
        return folder.filePath(recovery_store::key_of(source) + QLatin1String(tail));
    }
    // Stages a well-formed file under its right name, so whatever the scan then makes of it comes
    // from the state of `source`. It uses EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    QString stage(const QString& source, const QByteArray& base) const {
        const QString path = named_for(source);
        EXPECT_TRUE(hostile::write_file(path, recovery_bytes(source, base)));
        return path;
    }
};

// One row of the table. When `refused` is set, the test moves on before it looks at `now` and
// `kind`, so their values in such rows are not checked.
struct Crafted {
    const char* what;
    // Makes the case in the fixture; returns the recovery file staged.
    std::function<QString(CraftedRecovery&)> stage;
    const char* refused;  // the start of the reason when it is refused; else null
    SourceNow now;
    RestoreKind kind;
    bool restored_in_place;  // offered by orphans(): put back where it was done
};

// Each case starts from an emptied folder, stages one file and runs both scan() and orphans() over
// it while the bytes read are counted. A refused file must give its reason and no orphan; an
// offered one is read, planned and put as a question.
TEST_F(CraftedRecovery, EachFileIsOfferedAsWhatItIsOrRefusedWithItsReason) {
    const Crafted cases[] = {
        {"the map as it was", [](CraftedRecovery& t) { return t.stage(t.map, t.map_bytes); }, nullptr, SourceNow::file,
         RestoreKind::into_file, true},
        {"the map changed since", [](CraftedRecovery& t) { return t.stage(t.map, small_map(8, 3)); }, nullptr,
         SourceNow::file, RestoreKind::over_changed_file, true},
        {"a map that is gone", [](CraftedRecovery& t) { return t.stage(t.scenery.filePath("gone.bmp"), t.map_bytes); },
         nullptr, SourceNow::gone, RestoreKind::into_new, false},
        {"a text file where the map was",
         [](CraftedRecovery& t) {
             // The source exists, so it counts as a file, but its content is no map. That must
             // lead to a new map and not to over_changed_file, which is for a map whose cells
             // differ.
             const QString notes = t.scenery.filePath("notes.txt");
             hostile::write_file(notes, "my notes, not a map\n");
             return t.stage(notes, t.map_bytes);
         },
         nullptr, SourceNow::file, RestoreKind::into_new, false},
        {"/proc/self/pagemap, which fills memory",
         [](CraftedRecovery& t) { return t.stage(QStringLiteral("/proc/self/pagemap"), t.map_bytes); }, nullptr,
         SourceNow::other, RestoreKind::into_new, false},
        {"/proc/kmsg, which blocks",
         [](CraftedRecovery& t) { return t.stage(QStringLiteral("/proc/kmsg"), t.map_bytes); }, nullptr,
         SourceNow::other, RestoreKind::into_new, false},
        {"a FIFO where the map was",
         [](CraftedRecovery& t) {
             // Opening a FIFO for reading waits until a writer comes, and none does here: code
             // that opened the source to look at it would hang the test.
             const QString fifo = t.scenery.filePath("fifo.bmp");
             ::mkfifo(QFile::encodeName(fifo).constData(), 0644);
             return t.stage(fifo, t.map_bytes);
         },
         nullptr, SourceNow::other, RestoreKind::into_new, false},
        {"a name that is another file's key",
         [](CraftedRecovery& t) {
             // The content is whole and names an existing map; just the key in the file's name
             // belongs to texture.bmp, which leaves that as the one ground for refusal.
             const QString path = t.named_for(t.scenery.filePath("texture.bmp"));
             hostile::write_file(path, recovery_bytes(t.map, t.map_bytes));
             return path;
         },
         "its name is not the key of the file it names", SourceNow::file, RestoreKind::into_new, false},
        {"a source given as a relative path",
         [](CraftedRecovery& t) {
             // The name is made from the same relative string as the header's source, so name and
             // key agree and the refusal has to come from the path itself.
             const QString path = t.named_for(QStringLiteral("obj.bmp"));
             hostile::write_file(path, recovery_bytes(QStringLiteral("obj.bmp"), t.map_bytes));
             return path;
         },
         "the file it names is no absolute path", SourceNow::file, RestoreKind::into_new, false},
        {"64 GiB, sparse, with a whole header",
         [](CraftedRecovery& t) {
             const QString path = t.named_for(t.map);
             // The size is 64 * 2^30 = 68,719,476,736 bytes, hence the qint64 before the shift.
             // Being sparse, the file takes hardly any room, and its good header shows that the
             // size alone refuses it.
             hostile::write_sparse_file(path, recovery_bytes(t.map, t.map_bytes), qint64(64) << 30);
             return path;
         },
         "larger than a recovery file can be", SourceNow::file, RestoreKind::into_new, false},
        {"a header naming a map of 2 GiB",
         [](CraftedRecovery& t) {
             QByteArray bytes = recovery_bytes(t.map, t.map_bytes);
             RecoveryHeader h = recovery_format::parse(bytes)->header;
             // 2 * 2^30 is 2,147,483,648, one more than a 32-bit int holds. The rest of the header
             // stays as parsed, and no base follows it.
             h.source_size = qint64(2) << 30;
             const QString path = t.named_for(t.map);
             hostile::write_file(path, recovery_format::file_start(h, 0));
             return path;
         },
         "its header names a file larger than a file of its kind can be", SourceNow::file, RestoreKind::into_new,
         false},
        {"a link to a recovery file elsewhere",
         [](CraftedRecovery& t) {
             // The link's target is a good recovery file and the link's name has the right key, so
             // the refusal rests on its being a link.
             const QString real = t.scenery.filePath("elsewhere.recovery");
             hostile::write_file(real, recovery_bytes(t.map, t.map_bytes));
             const QString path = t.named_for(t.map);
             QFile::link(real, path);
             return path;
         },
         "not a file (a link)", SourceNow::file, RestoreKind::into_new, false},
        {"a link to /proc/kmsg",
         [](CraftedRecovery& t) {
             const QString path = t.named_for(t.map);
             // Following this link to find out what it is would already block, so the link must be
             // judged without opening it.
             QFile::link(QStringLiteral("/proc/kmsg"), path);
             return path;
         },
         "not a file (a link)", SourceNow::file, RestoreKind::into_new, false},
        {"a FIFO",
         [](CraftedRecovery& t) {
             // Here the recovery file itself is the FIFO, where the earlier case had one as the
             // source; the scan must look at the file's type before it opens it.
             const QString path = t.named_for(t.map);
             ::mkfifo(QFile::encodeName(path).constData(), 0600);
             return path;
         },
         "not a file (a FIFO)", SourceNow::file, RestoreKind::into_new, false},
        {"no recovery file at all",
         [](CraftedRecovery& t) {
             // The map's own bytes under a proper recovery name: the name alone does not make a
             // recovery file.
             const QString path = t.named_for(t.map);
             hostile::write_file(path, t.map_bytes);
             return path;
         },
         "not a recovery file", SourceNow::file, RestoreKind::into_new, false},
    };
    for (const Crafted& c : cases) {
        SCOPED_TRACE(c.what);
        // QDir::System is needed to list FIFOs and links to devices. Without it they would stay
        // behind and be scanned again in the next case. Removing a link leaves its target alone.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::System))
            QFile::remove(folder.filePath(name));
        const QString file = c.stage(*this);
        // QFileInfo::exists follows links, so a link is asked about first.
        ASSERT_TRUE(QFileInfo(file).isSymLink() || QFileInfo::exists(file));

        const auto before = hostile::bytes_read_by_process();
        const recovery_store::Scan scan = recovery_store::scan(folder.path());
        const std::vector<recovery_store::Orphan> in_place = recovery_store::orphans(folder.path());
        const auto after = hostile::bytes_read_by_process();
        // The check is left out where the system gives no such count. The limit of 262,144 bytes
        // covers both passes over the folder.
        if (before && after) {
            EXPECT_LT(*after - *before, 256 * 1024);  // headers and small sources, never a whole big file
        }
        // orphans() gives just the work that goes back in place: for the map that is gone, scan()
        // finds one orphan and this list is empty.
        EXPECT_EQ(in_place.size(), c.restored_in_place ? 1u : 0u);
        if (c.refused) {
            EXPECT_TRUE(scan.orphans.empty());
            ASSERT_EQ(scan.refused.size(), 1u);
            EXPECT_EQ(scan.refused[0].file, file);
            EXPECT_TRUE(scan.refused[0].reason.startsWith(QLatin1String(c.refused)))
                << scan.refused[0].reason.toStdString();
            continue;
        }
        ASSERT_EQ(scan.orphans.size(), 1u);
        EXPECT_TRUE(scan.refused.empty());
        const recovery_store::Orphan& orphan = scan.orphans[0];
        EXPECT_EQ(orphan.source_now, c.now);
        QString error;
        // The whole file is read here, after the counting, so this does not weigh on the limit
        // above.
        const std::optional<RecoveryContent> content = recovery_format::read(orphan.file, &error);
        ASSERT_TRUE(content) << error.toStdString();
        const recovery_offer::RestorePlan plan = recovery_offer::plan_restore(orphan, *content);
        EXPECT_EQ(plan.kind, c.kind);
        // Nothing a view could write to the path, unless it still is a map.
        EXPECT_EQ(plan.path.has_value(), c.kind != RestoreKind::into_new);
        // The base comes from the recovery file, not from the disk. For the map changed since, the
        // disk has cells of 0 and the plan must carry those of 3.
        EXPECT_EQ(plan.base, content->base);
        const Question q = recovery_offer::question("Groundloom", orphan, *content, plan, "map", 600);
        if (c.kind == RestoreKind::into_new) {
            EXPECT_TRUE(q.detail.contains("as a new unsaved map that only Save As… writes")) << q.detail.toStdString();
        }
    }
}

// Times that are no times, and a path of 60,000 characters: the question
// says no date rather than "285200616-07-24", and fits the width it is given.
TEST_F(CraftedRecovery, TheQuestionShowsSaneTimesAndPathsElidedToItsWidth) {
    // A single folder name of 60,000 characters is longer than file systems take, so this source
    // cannot exist and the plan below must be a new map.
    const QString deep = QDir(scenery.path()).filePath(QString(60000, QLatin1Char('d')) + QStringLiteral("/obj.bmp"));
    // The key has to stay short however long the path is, or the write below would fail on the
    // file's name.
    const QString path = named_for(deep);
    ASSERT_TRUE(hostile::write_file(
        path, recovery_bytes(deep, map_bytes, 9'000'000'000'000'000'000, -9'000'000'000'000'000'000)));
    // The file's own time is no sane time either.
    const struct timespec far[2] = {{0, UTIME_OMIT}, {4'000'000'000, 0}};
    // Sets the modification time to 4,000,000,000 seconds, in the year 2096, and leaves the access
    // time. It has to follow the write, which would set the time anew.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), far, 0), 0);

    const recovery_store::Scan scan = recovery_store::scan(folder.path());
    ASSERT_EQ(scan.orphans.size(), 1u);
    // A time that makes no sense is dropped, but the work is still offered.
    EXPECT_FALSE(scan.orphans[0].written.isValid());
    const std::optional<RecoveryContent> content = recovery_format::read(path);
    ASSERT_TRUE(content);
    const recovery_offer::RestorePlan plan = recovery_offer::plan_restore(scan.orphans[0], *content);
    EXPECT_EQ(plan.kind, RestoreKind::into_new);
    const Question q = recovery_offer::question("Groundloom", scan.orphans[0], *content, plan, "map", 500);
    EXPECT_EQ(q.text, "obj.bmp has unsaved changes that were not saved. Restore them?");
    const QFontMetrics metrics(QGuiApplication::font());
    EXPECT_LE(metrics.horizontalAdvance(recovery_offer::elided_path(deep, metrics, 500)), 500);
    EXPECT_LT(q.detail.size(), 600) << q.detail.size();
    EXPECT_TRUE(q.detail.contains("obj.bmp")) << q.detail.toStdString();
    EXPECT_TRUE(recovery_store::time_text(content->last_change()).isEmpty());
}

// Many orphans make one question and a list; the files that are not offered
// are told in one message, none hiding another.
TEST_F(CraftedRecovery, ManyOrphansMakeOneQuestionAndTheRefusedAreToldTogether) {
    for (int i = 0; i < 12; ++i) {
        const QString source = scenery.filePath(QStringLiteral("map%1.bmp").arg(i));
        // Even numbers get their source on the disk and odd ones do not: six maps are there and
        // six are gone, which the count of rows below relies on.
        if (i % 2 == 0) {
            ASSERT_TRUE(hostile::write_file(source, map_bytes));
        }
        stage(source, map_bytes);
    }
    // One file breaks off after its first bytes and one is empty. Their own tails keep them apart,
    // and both must be refused without hiding the twelve good ones.
    ASSERT_TRUE(hostile::write_file(named_for(map, "-1-1.recovery"), "GLRECOV1 cut"));
    ASSERT_TRUE(hostile::write_file(named_for(map, "-2-2.recovery"), QByteArray()));

    const recovery_store::Scan scan = recovery_store::scan(folder.path());
    ASSERT_EQ(scan.orphans.size(), 12u);
    const Question q = recovery_offer::gathered_question("Groundloom", scan.orphans);
    EXPECT_EQ(q.text, "12 files have unsaved work");
    EXPECT_EQ(q.buttons, (QStringList{"Review…", "Later"}));
    EXPECT_EQ(q.default_button, 0);
    // Button 0 is both the default and the first label, so the answer's order must follow that of
    // the buttons.
    EXPECT_EQ(recovery_offer::gathered_answer(0), recovery_offer::GatheredAnswer::review);

    const QFontMetrics metrics(QGuiApplication::font());
    const std::vector<recovery_offer::ReviewRow> rows = recovery_offer::review_rows(scan.orphans, metrics, 400);
    ASSERT_EQ(rows.size(), 12u);
    int gone = 0;
    for (const recovery_offer::ReviewRow& row : rows) {
        // A row may run over the 400 by four average characters, as the text is elided to a width
        // that is not met exactly.
        EXPECT_LE(metrics.horizontalAdvance(row.text), 400 + metrics.averageCharWidth() * 4) << row.text.toStdString();
        gone += row.text.contains("the file is gone: restored as a new map") ? 1 : 0;
    }
    EXPECT_EQ(gone, 6);

    ASSERT_EQ(scan.refused.size(), 2u);
    const QString told = recovery_offer::refusals_text(scan.refused);
    EXPECT_TRUE(told.startsWith("2 recovery files were not offered: ")) << told.toStdString();
    for (const recovery_store::Refusal& r : scan.refused)
        EXPECT_TRUE(told.contains(QFileInfo(r.file).fileName() + ": ")) << told.toStdString();
}

// A restore's own recovery file names the one it carries on: a kill before
// that one is removed leaves both, and only the newer is offered. A
// temporary file of a writer that died goes.
TEST_F(CraftedRecovery, WorkCarriedOnIsOfferedOnceAndDeadTemporaryFilesGo) {
    const QString old_file = stage(map, map_bytes);
    // Made just to get a header that starts 100,000 ms after the old file's, in step with the tail
    // of its name below.
    QByteArray newer = recovery_bytes(map, map_bytes, 1'800'000'100'000);
    RecoveryHeader h = recovery_format::parse(newer)->header;
    // Holds the bare file name, without the folder.
    h.replaces = QFileInfo(old_file).fileName();
    // Written anew without any record: a restore's file counts as the newer work even when it has
    // just its start and its base.
    newer = recovery_format::file_start(h, map_bytes.size()) + map_bytes;
    const QString new_file = named_for(map, "-1800000100000-4343.recovery");
    ASSERT_TRUE(hostile::write_file(new_file, newer));
    const QString part = named_for(map, "-1800000200000-4444.recovery.part");
    ASSERT_TRUE(hostile::write_file(part, "half a file"));

    const recovery_store::Scan scan = recovery_store::scan(folder.path());
    ASSERT_EQ(scan.orphans.size(), 1u);
    EXPECT_EQ(scan.orphans[0].file, new_file);
    EXPECT_TRUE(scan.refused.empty());
    // The scan itself removes the unfinished file, and does not report it as refused.
    EXPECT_FALSE(QFile::exists(part));

    // The file carried on goes once the newer one is gone (restored or
    // discarded), never while that one is there; one of another source's
    // is never taken for it.
    recovery_store::remove_carried(scan.orphans[0]);
    // The newer file is still on the disk at this point, so the call above had to leave the old
    // one.
    EXPECT_TRUE(QFile::exists(old_file));
    recovery_store::Orphan claims_another = scan.orphans[0];
    const QString others = stage(scenery.filePath("other.bmp"), map_bytes);
    // The header's source is still the map while `replaces` now names a file of other.bmp, so the
    // two disagree.
    claims_another.header.replaces = QFileInfo(others).fileName();
    // The newer file must be gone before the next call. Otherwise its presence alone would keep
    // the other source's file, and the check would prove nothing about sources.
    ASSERT_TRUE(QFile::remove(new_file));
    recovery_store::remove_carried(claims_another);
    EXPECT_TRUE(QFile::exists(others));
    recovery_store::remove_carried(scan.orphans[0]);
    EXPECT_FALSE(QFile::exists(old_file));
    EXPECT_EQ(recovery_store::scan(folder.path()).orphans.size(), 1u);  // the other source's
}

}  // namespace
