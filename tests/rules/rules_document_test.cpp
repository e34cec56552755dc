// The rules file open for editing: an edit changes its block and keeps
// every other byte, what the file format refuses is refused with its line
// and nothing is written, suggestions become the file at the first edit,
// and another program's change is read again or asked about.
#include "rules/rules_document.h"
#include "support/fake_asker.h"
#include "support/scenery_files.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using rules::RulesDocument;
using Kind = RulesDocument::Kind;

// The text mixes what a careless rewrite would lose: CRLF line ends, a comment above the header
// line, one behind a material's name and one after the last block. The tests compare the file on
// disk with this byte for byte.
const QByteArray kFile =
    "# The Lakeside scenery.\r\n"
    "groundloom-rules 1\r\n"
    "seed 4\r\n"
    "\r\n"
    "material Woods   # the big forest\r\n"
    "    ground 3\r\n"
    "    objects 9*2 27\r\n"
    "    density 0.8\r\n"
    "\r\n"
    "rule Trees\r\n"
    "    ground 3\r\n"
    "    zone none\r\n"
    "    place 9\r\n"
    "# the end\r\n";

// Each test gets its own folder with the tiles and textures that its rules may name, but no
// scenery.rules, so a test decides whether there is one before it opens the document. Members go
// in reverse order, so doc is destroyed before dir removes the folder.
class RulesDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Tiles 9 and 27 are the ones kFile names. Tile 44 must stay without a file, as a refusal
        // below depends on it.
        for (const char* tile : {"p009.def", "p027.def", "p030.def"}) ASSERT_TRUE(write_tile(dir.filePath(tile)));
        // Texture 3 is the ground of kFile, and texture 1 that of the second "Woods", which must
        // be refused for its name and not for a missing picture.
        for (const char* swatch : {"txt001.bmp", "txt003.bmp"}) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(QColor(40, 120, 40));
            ASSERT_TRUE(picture.save(dir.filePath(QString::fromLatin1(swatch)), "BMP"));
        }
        path = dir.filePath(QStringLiteral("scenery.rules"));
    }
    QByteArray on_disk() const { return read_bytes(path); }

    QTemporaryDir dir;
    QString path;
    FakeAsker asker;
    RulesDocument doc;
};

TEST_F(RulesDocumentTest, AnEditChangesItsBlockAndKeepsEveryOtherByte) {
    ASSERT_TRUE(write_bytes(path, kFile));
    doc.open(dir.path());
    ASSERT_TRUE(doc.error().isEmpty()) << doc.error().toStdString();
    // A block runs from its header line to its last statement, CRLF included. The blank line that
    // parts it from the rule is not in it.
    EXPECT_EQ(doc.block_text(Kind::material, 0).toUtf8(),
              QByteArray("material Woods   # the big forest\r\n    ground 3\r\n    objects 9*2 27\r\n"
                         "    density 0.8\r\n"));

    // A rename writes the header line anew, so the comment behind the old name goes with it, while
    // the indented lines below stay as they were.
    ASSERT_TRUE(doc.rename(Kind::material, 0, QStringLiteral("Old woods"), asker).ok);
    QByteArray expected = kFile;
    expected.replace("material Woods   # the big forest", "material Old woods");
    EXPECT_EQ(on_disk(), expected);
    EXPECT_EQ(doc.rules().materials[0].name, QStringLiteral("Old woods"));

    ASSERT_TRUE(doc.set_enabled(0, false, asker).ok);
    EXPECT_FALSE(doc.rules().rules[0].enabled);
    ASSERT_TRUE(doc.set_enabled(0, true, asker).ok);
    EXPECT_TRUE(doc.rules().rules[0].enabled);
    EXPECT_EQ(on_disk(), expected);  // the "off" came and went

    ASSERT_TRUE(doc.replace(Kind::rule, 0, QStringLiteral("rule Trees\n    ground 3\n    place 27\n"), asker).ok);
    EXPECT_EQ(doc.rules().rules[0].place.first(), 27);
    // The replacement keeps the bare line feed it was given, though the file around it has CRLF.
    EXPECT_TRUE(on_disk().endsWith("    place 27\n# the end\r\n"));
    ASSERT_TRUE(doc.add(Kind::zone, QStringLiteral("zone 1 Airfield"), asker).ok);
    // A new zone goes right below the format line, above the seed. Its text came without a line
    // end and takes the file's CRLF.
    EXPECT_TRUE(on_disk().startsWith("# The Lakeside scenery.\r\ngroundloom-rules 1\r\nzone 1 Airfield\r\nseed 4\r\n"));
    ASSERT_TRUE(doc.remove(Kind::material, 0, asker).ok);
    EXPECT_TRUE(doc.rules().materials.empty());
    EXPECT_EQ(doc.rules().zones.size(), 1u);
    // Five kinds of edit were written one after another. A question here would mean that the
    // document took its own write for another program's.
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(RulesDocumentTest, WhatTheFileFormatRefusesIsRefusedWithItsLineAndNothingIsWritten) {
    ASSERT_TRUE(write_bytes(path, kFile));
    doc.open(dir.path());
    // The edit is a function so that it runs inside the loop, under its trace and after the checks
    // of the case before, and not while the table is built.
    struct Case {
        const char* what;
        std::function<RulesDocument::Edit()> edit;
        const char* error;
    };
    const Case cases[] = {
        {"a density beyond 1",
         [&] { return doc.replace(Kind::material, 0, "material Woods\n ground 3\n objects 9\n density 1.5\n", asker); },
         "line 4: "},
        {"a tile without its file",
         [&] { return doc.replace(Kind::rule, 0, "rule Trees\n ground 3\n place 44\n", asker); }, "p044"},
        {"a radius beyond 8",
         [&] { return doc.replace(Kind::rule, 0, "rule Trees\n not near 9 road\n place 9\n", asker); }, "line 2: "},
        {"a name given twice", [&] { return doc.add(Kind::material, "material Woods\n ground 1\n", asker); }, "Woods"},
        {"a rule that places nothing", [&] { return doc.add(Kind::rule, "rule Empty\n ground 3\n", asker); }, "places"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RulesDocument::Edit edit = c.edit();
        EXPECT_FALSE(edit.ok);
        EXPECT_TRUE(edit.error.contains(QString::fromLatin1(c.error))) << edit.error.toStdString();
        // Both the file and the rules in memory must be untouched. This also lets each case start
        // from the same state as the first.
        EXPECT_EQ(on_disk(), kFile);
        EXPECT_EQ(doc.rules().rules[0].place.first(), 9);
    }
    // A rule and a material may share a name; two rules may not.
    EXPECT_TRUE(doc.rename(Kind::rule, 0, QStringLiteral("Woods"), asker).ok);
    EXPECT_FALSE(doc.add(Kind::rule, QStringLiteral("rule Woods\n place 9\n"), asker).ok);

    // A file that does not read is shown as its error and never written.
    ASSERT_TRUE(write_bytes(path, "groundloom-rules 1\nmaterial\n"));
    doc.open(dir.path());
    EXPECT_TRUE(doc.error().startsWith(QStringLiteral("scenery.rules, line 2: "))) << doc.error().toStdString();
    EXPECT_FALSE(doc.add(Kind::zone, QStringLiteral("zone 2 Lake"), asker).ok);
    EXPECT_EQ(on_disk(), QByteArray("groundloom-rules 1\nmaterial\n"));
}

TEST_F(RulesDocumentTest, SuggestionsBecomeTheFileAtTheFirstEdit) {
    doc.open(dir.path());
    EXPECT_TRUE(doc.suggested());
    ASSERT_FALSE(doc.rules().materials.empty());
    // Opening alone must leave the folder as it was; the suggestions live in memory until an edit
    // succeeds.
    EXPECT_FALSE(QFileInfo::exists(path));
    // Kept for the last check: had the suggestion been called "Pines" already, finding that name
    // on disk would prove nothing.
    const QString first = doc.rules().materials[0].name;
    ASSERT_TRUE(doc.rename(Kind::material, 0, QStringLiteral("Pines"), asker).ok);
    EXPECT_FALSE(doc.suggested());
    EXPECT_EQ(doc.path(), QFileInfo(path).absoluteFilePath());
    // A second document knows just what is on disk. The equal number of materials shows that the
    // whole suggested set was written and not merely the renamed block.
    RulesDocument again;
    again.open(dir.path());
    EXPECT_EQ(again.rules().materials[0].name, QStringLiteral("Pines"));
    EXPECT_EQ(again.rules().materials.size(), doc.rules().materials.size());
    EXPECT_NE(first, QStringLiteral("Pines"));
}

TEST_F(RulesDocumentTest, AnotherProgramsChangeIsReadAgainOrAskedAbout) {
    ASSERT_TRUE(write_bytes(path, kFile));
    doc.open(dir.path());
    // The spy is made after open(), so what it counts comes from reading the file again.
    QSignalSpy changed(&doc, &RulesDocument::changed);
    QByteArray theirs = kFile;
    theirs.replace("seed 4", "seed 5");
    ASSERT_TRUE(write_bytes(path, theirs));
    // The wait runs the event loop, through which word of the change arrives, and ends as soon as
    // seed 5 is seen or after five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc.rules().seed == 5; }, 5000));
    EXPECT_GE(changed.size(), 1);

    // Changed again as an edit is written: the user is asked, and Cancel
    // (the default) keeps theirs.
    theirs.replace("seed 5", "seed 6");
    // No events are handled between this write and the rename, so the document still holds seed 5
    // and the edit itself has to notice the difference.
    ASSERT_TRUE(write_bytes(path, theirs));
    const RulesDocument::Edit edit = doc.rename(Kind::material, 0, QStringLiteral("Pines"), asker);
    EXPECT_FALSE(edit.ok);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, QStringLiteral("scenery.rules was changed by another program since it was read."));
    EXPECT_EQ(on_disk(), theirs);
    // The same edit again, with the answer set beforehand: the refusal above must not have left
    // the document unable to write.
    asker.choices = {QStringLiteral("Overwrite")};
    EXPECT_TRUE(doc.rename(Kind::material, 0, QStringLiteral("Pines"), asker).ok);
    EXPECT_TRUE(on_disk().contains("material Pines\r\n"));
}

}  // namespace
