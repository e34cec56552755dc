/*
 * Cuts a text into lines that keep their own line ends, so that joining them again gives the same
 * bytes. An edit asks block() for the range a statement covers, then hands that range to
 * replaced(), which builds a new text and leaves this object as it was. Ranges count from 1 while
 * the stored lines count from 0, hence the n - 1 at each access.
 */
#include "rules/rules_lines.h"

#include <algorithm>

namespace rules {

namespace {

bool blank_or_comma(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\v' || c == '\f'; }

bool ends_line(char c) { return c == '\n' || c == '\r'; }

}  // namespace

RulesLines::RulesLines(const QByteArray& bytes) {
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = at;
        while (end < bytes.size() && !ends_line(bytes[end])) ++end;
        // A "\r\n" pair is one line end: in "a\r\nb" the first line takes three bytes. Without the
        // pair test the "\n" would count as an extra blank line.
        if (end < bytes.size()) end += bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
        m_lines.push_back(bytes.mid(at, end - at));
        at = end;
    }
    // The first line that has an end decides for the whole text; a text without one keeps "\n".
    for (const QByteArray& line : m_lines) {
        if (line.endsWith("\r\n"))
            m_line_end = "\r\n";
        else if (line.endsWith('\r'))
            m_line_end = "\r";
        else if (!line.endsWith('\n'))
            continue;
        break;
    }
}

QByteArray RulesLines::first_word(const QByteArray& line) {
    qsizetype at = 0;
    while (at < line.size() && blank_or_comma(line[at])) ++at;
    qsizetype end = at;
    while (end < line.size() && !blank_or_comma(line[end]) && !ends_line(line[end]) && line[end] != '#') ++end;
    return line.mid(at, end - at);
}

RulesLines::Lines RulesLines::block(int line) const {
    const int count = line_count();
    if (line < 1 || line > count) return {line, line - 1};
    const QByteArray kind = first_word(m_lines[static_cast<std::size_t>(line - 1)]);
    int last = line;
    // A zone and the seed are one line each.
    if (kind == "material" || kind == "rule") {
        // Up to its last statement: the blank lines and comments after it
        // stand between blocks.
        for (int n = line + 1; n <= count; ++n) {
            // A "zone" line ends a material's block but not a rule's, where it is a condition.
            const QByteArray word = first_word(m_lines[static_cast<std::size_t>(n - 1)]);
            const bool begins =
                word == "seed" || word == "material" || word == "rule" || (word == "zone" && kind != "rule");
            if (begins) break;
            if (!word.isEmpty()) last = n;
        }
    }
    return {line, last};
}

QByteArray RulesLines::text(Lines lines) const {
    QByteArray out;
    for (int n = std::max(lines.first, 1); n <= std::min(lines.last, line_count()); ++n)
        out += m_lines[static_cast<std::size_t>(n - 1)];
    return out;
}

QByteArray RulesLines::replaced(Lines lines, QByteArray text) const {
    // Empty text gets no line end, so replacing a block with it deletes the block without leaving
    // a blank line.
    if (!text.isEmpty() && !ends_line(text.back())) text += m_line_end;
    QByteArray out;
    for (int n = 1; n < lines.first && n <= line_count(); ++n) out += m_lines[static_cast<std::size_t>(n - 1)];
    // The line before an insertion at the end may lack its line end.
    if (!out.isEmpty() && !ends_line(out.back()) && !text.isEmpty()) out += m_line_end;
    out += text;
    // Lines {4, 6} resume copying at 7; the insertion {4, 3} resumes at 4, so nothing is dropped.
    for (int n = std::max(lines.last + 1, lines.first); n <= line_count(); ++n)
        out += m_lines[static_cast<std::size_t>(n - 1)];
    return out;
}

}  // namespace rules
