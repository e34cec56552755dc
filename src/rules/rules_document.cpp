/*
 * Keeps a scenery's rules as text in m_text and as the set parsed from it in m_set, whose line
 * numbers point into that text. An edit finds its block's lines through lines_of() and hands
 * splice() the new block; candidate() checks the whole text that results, and write() saves it.
 * Text and set are replaced together, since an index into the set is worth nothing against other
 * text. Loading and saving both set the watch anew, and a change on disk comes back through
 * read_again().
 */
#include "rules/rules_document.h"

#include "common/bounded_read.h"
#include "common/file_save.h"
#include "map/palette/palette.h"
#include "rules/rules_file.h"
#include "rules/rules_text.h"
#include "rules/scenery_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rules {

RulesDocument::RulesDocument(QObject* parent) : QObject(parent) {
    connect(&m_watch, &SettledWatch::settled, this, &RulesDocument::read_again);
}

void RulesDocument::close() {
    m_watch.stop();
    m_folder.clear();
    m_path.clear();
    m_error.clear();
    m_suggested = false;
    m_text.clear();
    m_set = RuleSet{};
    emit changed();
}

void RulesDocument::open(const QString& folder) {
    m_folder = QFileInfo(folder).absoluteFilePath();
    m_path.clear();
    m_error.clear();
    m_suggested = false;
    m_set = RuleSet{};
    // m_path stays empty when no file is found, which is how the rest of the class tells
    // suggestions from a real file.
    if (const auto found = find_name_ignoring_case(m_folder, kRulesFileName)) {
        m_path = QFileInfo(*found).absoluteFilePath();
        const BoundedRead read = read_bounded(m_path, kMaxRulesFileBytes);
        const QString name = QFileInfo(m_path).fileName();
        if (!read.ok()) {
            m_error = QStringLiteral("%1: %2").arg(name, read.error);
            m_text.clear();
        } else {
            m_text = read.bytes;
            // A text that is refused stays in m_text while m_set stays empty; m_error then keeps
            // splice() from editing it.
            RulesParse parsed = check_scenery_rules(m_folder, m_text);
            if (parsed.rules)
                m_set = std::move(*parsed.rules);
            else
                m_error = parsed.error.text(name);
        }
    } else {
        m_suggested = true;
        // The suggestions are written out as text and parsed back, so that their blocks have line
        // numbers in m_text and can be edited like those of a file.
        m_text = rules_file_bytes(suggest_scenery_materials(m_folder));
        if (RulesParse parsed = parse_rules(m_text); parsed.rules) m_set = std::move(*parsed.rules);
    }
    // The folder is watched even without a file, so that one appearing later is noticed.
    m_watch.watch(m_path.isEmpty() ? QStringList() : QStringList{m_path}, {m_folder});
    emit changed();
}

void RulesDocument::read_again() {
    if (m_folder.isEmpty()) return;
    const auto found = find_name_ignoring_case(m_folder, kRulesFileName);
    const QString path = found ? QFileInfo(*found).absoluteFilePath() : QString();
    if (path == m_path && !m_path.isEmpty()) {
        const BoundedRead read = read_bounded(m_path, kMaxRulesFileBytes);
        // The same bytes as held mean there is nothing new to show, as after a save of our own, so
        // changed() is not emitted. After an error the file is read in full again, since the check
        // also depends on the folder's other files.
        if (read.ok() && read.bytes == m_text && m_error.isEmpty()) {
            m_watch.watch({m_path}, {m_folder});  // a file replaced whole is watched anew
            return;
        }
    }
    if (path.isEmpty() && m_path.isEmpty()) return;  // still none: the suggestions stay
    open(m_folder);
}

RulesLines::Lines RulesDocument::lines_of(Kind kind, int index) const {
    const RulesLines text(m_text);
    const auto line = [&]() -> int {
        const auto at = static_cast<std::size_t>(index);
        switch (kind) {
            case Kind::material:
                return at < m_set.materials.size() ? m_set.materials[at].line : 0;
            case Kind::rule:
                return at < m_set.rules.size() ? m_set.rules[at].line : 0;
            case Kind::zone:
                return at < m_set.zones.size() ? m_set.zones[at].line : 0;
        }
        return 0;
    }();
    return text.block(line);
}

QString RulesDocument::block_text(Kind kind, int index) const {
    return QString::fromUtf8(RulesLines(m_text).text(lines_of(kind, index)));
}

std::optional<RuleSet> RulesDocument::candidate(const QByteArray& text, RulesLines::Lines lines,
                                                const QByteArray& block, QString* error) const {
    const RulesParse parsed = check_scenery_rules(m_folder, text);
    if (parsed.rules) return parsed.rules;
    if (error) {
        const int block_lines = static_cast<int>(RulesLines(block).line_count());
        const int at = parsed.error.line - lines.first + 1;
        *error = at >= 1 && at <= block_lines ? RulesText::tr("line %1: %2").arg(at).arg(parsed.error.reason)
                                              : parsed.error.text(kRulesFileName);
    }
    return std::nullopt;
}

std::optional<RuleSet> RulesDocument::try_replace(Kind kind, int index, const QString& text, QString* error) const {
    const RulesLines::Lines lines = lines_of(kind, index);
    const QByteArray block = text.toUtf8();
    return candidate(RulesLines(m_text).replaced(lines, block), lines, block, error);
}

RulesDocument::Edit RulesDocument::splice(RulesLines::Lines lines, const QByteArray& block, Asker& asker) {
    if (m_folder.isEmpty()) return Edit{false, RulesText::tr("No scenery is open.")};
    if (!m_error.isEmpty())
        return Edit{false, RulesText::tr("%1 does not read: mend it in a text editor first.").arg(kRulesFileName)};
    // The new text is checked as a whole before write() is called, so a refused edit changes
    // neither the file nor the members.
    const QByteArray text = RulesLines(m_text).replaced(lines, block);
    QString error;
    const std::optional<RuleSet> set = candidate(text, lines, block, &error);
    if (!set) return Edit{false, error};
    return write(text, *set, asker);
}

RulesDocument::Edit RulesDocument::write(const QByteArray& text, const RuleSet& set, Asker& asker) {
    const QString path = m_path.isEmpty() ? QDir(m_folder).filePath(kRulesFileName) : m_path;
    const QString name = QFileInfo(path).fileName();
    if (!m_path.isEmpty()) {
        // The file is compared with the text last read or written just before saving, because the
        // watch may not have reported a change yet.
        const BoundedRead now = read_bounded(m_path, kMaxRulesFileBytes);
        if (!now.ok() || now.bytes != m_text) {
            const int chosen =
                asker.ask(Question{RulesText::tr("Groundloom"),
                                   RulesText::tr("%1 was changed by another program since it was read.").arg(name),
                                   RulesText::tr("Overwrite replaces it with the rules shown here and this edit."),
                                   {RulesText::tr("Overwrite"), RulesText::tr("Cancel")},
                                   1});
            // Choice 0 is Overwrite; whatever else comes back leaves the file alone.
            if (chosen != 0)
                return Edit{false, RulesText::tr("Not written: %1 was changed by another program").arg(name)};
        }
    } else if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        return Edit{false, RulesText::tr("Not written: %1 appeared meanwhile").arg(name)};
    }
    QString error;
    // The members change only after the save has succeeded, so after a failure they still describe
    // what was read before.
    if (!save_file(path, text, &error)) return Edit{false, error};
    m_path = QFileInfo(path).absoluteFilePath();
    m_text = text;
    m_set = set;
    m_suggested = false;
    m_watch.watch({m_path}, {m_folder});
    emit changed();
    return Edit{true, {}};
}

RulesDocument::Edit RulesDocument::replace(Kind kind, int index, const QString& text, Asker& asker) {
    return splice(lines_of(kind, index), text.toUtf8(), asker);
}

// An empty block takes the lines out. What is left has to pass the same check, so a removal can be
// refused.
RulesDocument::Edit RulesDocument::remove(Kind kind, int index, Asker& asker) {
    return splice(lines_of(kind, index), QByteArray(), asker);
}

RulesDocument::Edit RulesDocument::rename(Kind kind, int index, const QString& name, Asker& asker) {
    const RulesLines::Lines lines = lines_of(kind, index);
    // Only the block's first line is made anew, from its keyword and the new name; the lines after
    // it are kept as they are.
    const RulesLines text(RulesLines(m_text).text(lines));
    QString first;
    switch (kind) {
        case Kind::material:
            first = QStringLiteral("material ") + name;
            break;
        case Kind::rule:
            first = QStringLiteral("rule ") + name;
            break;
        case Kind::zone: {
            const auto at = static_cast<std::size_t>(index);
            if (at >= m_set.zones.size()) return Edit{false, RulesText::tr("No such zone.")};
            first = QStringLiteral("zone %1 %2").arg(m_set.zones[at].number).arg(name);
            break;
        }
    }
    // A "#" would begin a comment and cut the name short, and a line break would turn the rest of
    // the name into a statement of its own.
    if (name.contains(QLatin1Char('#')) || name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
        return Edit{false, RulesText::tr("a name holds no \"#\" and no line break")};
    return splice(lines, text.replaced({1, 1}, first.toUtf8()), asker);
}

RulesDocument::Edit RulesDocument::set_enabled(int rule, bool enabled, Asker& asker) {
    const RulesLines::Lines lines = lines_of(Kind::rule, rule);
    const RulesLines block(RulesLines(m_text).text(lines));
    // The block is rebuilt from its first line, with "off" put right below it when the rule is
    // turned off. Other lines that begin with "off" are dropped either way, so turning a rule off
    // twice still leaves one.
    QByteArray out = block.text({1, 1});
    if (!enabled) out += "    off\n";
    for (int n = 2; n <= block.line_count(); ++n) {
        const QByteArray line = block.text({n, n});
        if (RulesLines::first_word(line) != "off") out += line;
    }
    // Without a line end here the block's last line would run into whatever follows it.
    if (!out.endsWith('\n') && !out.endsWith('\r')) out += '\n';
    return splice(lines, out, asker);
}

RulesDocument::Edit RulesDocument::add(Kind kind, const QString& text, Asker& asker) {
    const RulesLines whole(m_text);
    // Unless a case below moves it, the new block goes to the end of the file, as a rule does.
    int after = whole.line_count();
    if (kind == Kind::zone) {
        // After the last zone, or else after the format's line: before any use.
        if (!m_set.zones.empty()) {
            // A zone line ends the block before it, so in the middle of a material it would cut
            // off that material's other lines. Right after another zone there is no open block to
            // cut.
            after = m_set.zones.back().line;
        } else {
            after = 1;
            for (int n = 1; n <= whole.line_count(); ++n)
                if (RulesLines::first_word(whole.text({n, n})) == "groundloom-rules") {
                    after = n;
                    break;
                }
        }
    } else if (kind == Kind::material && !m_set.rules.empty()) {
        after = m_set.rules.front().line - 1;  // materials before the rules
    }
    return splice({after + 1, after}, text.toUtf8(), asker);
}

}  // namespace rules
