// A watched file tells changes made by other programs, and only those.
#include "common/watched_file.h"
#include "common/file_save.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// Opening for writing empties the file and keeps it the same file on disk, unlike a rename. True
// only if every byte was taken.
bool write_plain(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

TEST(WatchedFile, TellsWhatOtherProgramsDoToTheFile) {
    const QByteArray held = "the bytes as loaded";
    const struct {
        const char* name;
        // Does something to the file; returns the bytes to remember when
        // the window itself saved them.
        std::function<std::optional<QByteArray>(const QString& path, const QString& dir)> act;
        bool changed;
    } cases[] = {
        {"rewritten in place",
         [](const QString& p, const QString&) {
             write_plain(p, "longer bytes written over it");
             return std::optional<QByteArray>();
         },
         true},
        {"same size, other bytes",
         [](const QString& p, const QString&) {
             // Both texts are 19 bytes long, so the size alone cannot give the change away.
             write_plain(p, "THE BYTES AS LOADED");
             return std::optional<QByteArray>();
         },
         true},
        {"replaced by a rename",
         [](const QString& p, const QString& d) {
             write_plain(d + "/new.tmp", "a new file");
             // QFile::rename does not replace an existing file, so the old one is removed first.
             // The name then leads to a different file, which a watch on the old one would not
             // see.
             QFile::remove(p);
             QFile::rename(d + "/new.tmp", p);
             return std::optional<QByteArray>();
         },
         true},
        {"removed",
         [](const QString& p, const QString&) {
             QFile::remove(p);
             return std::optional<QByteArray>();
         },
         true},
        {"the same bytes written again",
         [held](const QString& p, const QString&) {
             // The file is written, so there is something to look at, but its content is what the
             // watcher holds.
             write_plain(p, held);
             return std::optional<QByteArray>();
         },
         false},
        {"our own save, remembered",
         [](const QString& p, const QString&) {
             const QByteArray ours = "saved by us";
             return save_file(p, ours, nullptr) ? std::optional<QByteArray>(ours) : std::nullopt;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("obj.bmp");
        ASSERT_TRUE(write_plain(path, held));
        WatchedFile file;
        file.remember(path, held);
        QSignalSpy spy(&file, &WatchedFile::changed);
        QSignalSpy looked(&file, &WatchedFile::checked);
        // No events are handled between the save and this call, so the first look already compares
        // with the saved bytes; remembered later, our own save could be reported as foreign.
        if (const std::optional<QByteArray> saved = c.act(path, dir.path())) file.remember(path, *saved);
        if (c.changed) {
            // The wait runs the event loop, which the watcher's signals need, for up to five
            // seconds.
            ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() > 0; }, 5000));
        } else {
            // Nothing reported, once the watcher has looked.
            ASSERT_TRUE(QTest::qWaitFor([&] { return looked.count() > 0; }, 5000));
            EXPECT_EQ(spy.count(), 0);
        }
        EXPECT_EQ(file.changed_on_disk(), c.changed);
        // One report per new content: the next look, made by another file
        // written in the folder, reports nothing more.
        const qsizetype looks = looked.count();
        ASSERT_TRUE(write_plain(dir.filePath("other.txt"), "another file"));
        // Waiting for a further look matters: a count read at once would be the same whether or
        // not a second report was on its way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return looked.count() > looks; }, 5000));
        EXPECT_EQ(spy.count(), c.changed ? 1 : 0);
    }
}

}  // namespace
