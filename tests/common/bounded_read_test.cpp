// Reading a whole file no further than a limit, and never waiting: what
// every reader of a user's file goes through.
#include "common/bounded_read.h"

#include "hostile/hostile_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A file to make and what reading it must give. Either bytes or error is set, and the other is
// null.
struct ReadCase {
    const char* name;
    // Returns false when the file could not be set up, which ends the test rather than passing for
    // a refusal.
    std::function<bool(const QString& path)> make;
    // The limit is inclusive: at 5, "12345" is read whole and "123456" is refused.
    qint64 limit;
    const char* bytes;  // what is read; null when refused
    const char* error;  // the start of the reason when refused
    bool too_large;
};

TEST(BoundedRead, ReadsOrdinaryFilesWithinTheLimitAndRefusesTheRestUnread) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The names also serve as file names in the one directory, so they must differ. The last case
    // makes nothing, so its path stays missing.
    const ReadCase cases[] = {
        {"small", [](const QString& p) { return hostile::write_file(p, "12345"); }, 5, "12345", nullptr, false},
        {"empty", [](const QString& p) { return hostile::write_file(p, ""); }, 5, "", nullptr, false},
        {"one byte over", [](const QString& p) { return hostile::write_file(p, "123456"); }, 5, nullptr,
         "file too large (6 bytes", true},
        {"a sparse gigabyte", [](const QString& p) { return hostile::write_sparse_file(p, "x", qint64(1) << 30); },
         1 << 20, nullptr, "file too large (1073741824 bytes", true},
        {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0644) == 0; }, 5, nullptr,
         "not a file (a FIFO)", false},
        {"link to pagemap", [](const QString& p) { return QFile::link(QStringLiteral("/proc/self/pagemap"), p); },
         1 << 20, nullptr, "not a file (a link to a system file)", false},
        {"nothing", [](const QString&) { return true; }, 5, nullptr, "file not found", false},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(c.make(path));
        // The process's own count of bytes read shows whether a refused file was opened and read
        // anyway. Where the count is not to be had, that check is skipped.
        const auto before = hostile::bytes_read_by_process();
        const BoundedRead read = read_bounded(path, c.limit);
        const auto after = hostile::bytes_read_by_process();
        // An empty file is a success: its expected bytes are "", which is not null.
        EXPECT_EQ(read.ok(), c.bytes != nullptr) << read.error.toStdString();
        EXPECT_EQ(read.too_large, c.too_large);
        if (c.bytes) {
            EXPECT_EQ(read.bytes, QByteArray(c.bytes));
        } else {
            EXPECT_TRUE(read.error.startsWith(QLatin1String(c.error))) << read.error.toStdString();
            EXPECT_TRUE(read.bytes.isEmpty());
            if (before && after) {
                // The sparse gigabyte gives this its force: reading even as far as its limit of
                // 1048576 bytes would pass 65536 by far, while the six-byte file could not.
                EXPECT_LT(*after - *before, 64 * 1024);  // the statistics file itself, no more
            }
        }
    }
}

}  // namespace
