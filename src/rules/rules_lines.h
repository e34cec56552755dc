#pragma once
// A rules file's text as its lines, for edits that change one block (a
// material, a rule, a zone) and keep every other byte as the author wrote
// it: comments, blank lines, the order, the line ends.
//
// Lines are counted as the reader counts them (line feed, carriage return
// and line feed, or carriage return end a line). A block is the line that
// begins it and the lines after it up to its last statement before the
// next statement that begins another (seed, zone, material, rule; a rule's
// "zone" conditions are its own): comments among its statements are its
// own, the blank lines and comments after it stand between blocks.
#include <QByteArray>

#include <vector>

namespace rules {

class RulesLines {
public:
    explicit RulesLines(const QByteArray& bytes);

    // Lines first to last, from 1; empty when last < first.
    struct Lines {
        int first = 1;
        int last = 0;
    };
    int line_count() const { return static_cast<int>(m_lines.size()); }
    // The block that begins on `line`.
    Lines block(int line) const;
    // The bytes of `lines`, their line ends with them.
    QByteArray text(Lines lines) const;
    // The whole text with `lines` replaced by `text` (given a line end when
    // it has none); lines {n + 1, n} insert after line n.
    QByteArray replaced(Lines lines, QByteArray text) const;
    // The words of a line as the reader splits them (before any "#"),
    // the first of them (empty for a blank line or a comment).
    static QByteArray first_word(const QByteArray& line);

private:
    std::vector<QByteArray> m_lines;  // with their line ends
    QByteArray m_line_end = "\n";     // the file's own, for lines given none
};

}  // namespace rules
