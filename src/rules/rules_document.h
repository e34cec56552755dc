#pragma once
// A scenery's rules file open for editing: its materials, zones and rules,
// edited a block at a time and written at once (there is nothing unsaved).
//
// An edit changes the lines of its block and keeps every other byte of the
// file; the text it makes is read back as the reader reads any rules file,
// and checked against the folder's tiles and swatches, before anything is
// written: what the file format refuses is refused with its line and
// reason, and the file stays as it was. The file is written through
// save_file(); one another program changed since it was read is replaced
// only when the user says so. A folder without a rules file shows the
// materials suggested from its own tiles and swatches; the first edit
// writes them as its rules file. A file that does not read is shown as
// its error, and never written over; the document reads it again whenever
// it changes on disk.
#include "common/question.h"
#include "common/settled_watch.h"
#include "rules/rule_set.h"
#include "rules/rules_lines.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

namespace rules {

class RulesDocument : public QObject {
    Q_OBJECT
public:
    explicit RulesDocument(QObject* parent = nullptr);

    // Reads the rules file of `folder` (its name in any case), or suggests
    // materials from its files when it has none.
    void open(const QString& folder);
    // Shows nothing any more.
    void close();
    const QString& folder() const { return m_folder; }
    // The rules file; empty while the folder has none.
    const QString& path() const { return m_path; }
    bool has_file() const { return !m_path.isEmpty(); }
    // No rules file: the materials are suggestions from the folder's files.
    bool suggested() const { return m_suggested; }
    // Why the file was refused, naming it and the line; empty when it reads.
    const QString& error() const { return m_error; }
    const RuleSet& rules() const { return m_set; }

    enum class Kind { material, rule, zone };
    // The text of a block as the file holds it, comments and all.
    QString block_text(Kind kind, int index) const;

    struct Edit {
        bool ok = false;
        QString error;  // why nothing was written
    };
    // The block replaced by `text` (a material or rule in the file's form).
    Edit replace(Kind kind, int index, const QString& text, Asker& asker);
    // The block's name changed (a zone keeps its number).
    Edit rename(Kind kind, int index, const QString& name, Asker& asker);
    Edit remove(Kind kind, int index, Asker& asker);
    // A rule turned on or off ("off" in its block).
    Edit set_enabled(int rule, bool enabled, Asker& asker);
    // A block added after the others of its kind.
    Edit add(Kind kind, const QString& text, Asker& asker);
    // What the rules would be with the block replaced by `text`, without
    // writing anything; the reason when the text is refused.
    std::optional<RuleSet> try_replace(Kind kind, int index, const QString& text, QString* error) const;

signals:
    // rules() changed: an edit was written, or the file was read again.
    void changed();

private:
    // The lines of block `index` of `kind` in m_text.
    RulesLines::Lines lines_of(Kind kind, int index) const;
    // `text` in place of `lines`, read back and checked; the reason when
    // refused, lines counted from the block's first.
    std::optional<RuleSet> candidate(const QByteArray& text, RulesLines::Lines lines, const QByteArray& block,
                                     QString* error) const;
    Edit write(const QByteArray& text, const RuleSet& set, Asker& asker);
    Edit splice(RulesLines::Lines lines, const QByteArray& block, Asker& asker);
    void read_again();

    QString m_folder;
    QString m_path;
    QString m_error;
    bool m_suggested = false;
    QByteArray m_text;  // what the file holds as read or written, or the suggestions' text
    RuleSet m_set;
    SettledWatch m_watch;
};

}  // namespace rules
