#pragma once
// The rules file of a scenery folder, "scenery.rules": its materials, zones
// and rules as text (docs/formats.md gives the form).
//
// The reader refuses anything it does not understand, with the line and the
// reason, rather than guessing: a statement it does not know, a value out of
// its range, a name given twice, a radius beyond kMaxRadius, more than
// kMaxRules rules. The writer writes a set so that the reader gives it back.
#include "rules/rule_set.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace rules {

inline const QString kRulesFileName = QStringLiteral("scenery.rules");

struct RulesError {
    int line = 0;  // 1-based; 0 for the file as a whole
    QString reason;
    // "scenery.rules, line 4: ..." ("scenery.rules: ..." without a line).
    QString text(const QString& file_name) const;
};

struct RulesParse {
    std::optional<RuleSet> rules;
    RulesError error;  // when there are none
};

RulesParse parse_rules(const QByteArray& bytes);

// The text of `set`, as parse_rules() reads it back.
QByteArray rules_file_bytes(const RuleSet& set);

// Whether every value the set names has its file: `tile(n)` whether tile
// n has one, `swatch(n)` whether swatch n has one. The first that has
// none, with its line.
std::optional<RulesError> check_named_values(const RuleSet& set, const std::function<bool(int)>& tile,
                                             const std::function<bool(int)>& swatch);

// Reads and parses the file at `path` (asking file_verdict() first, at
// most kMaxRulesFileBytes); the error names the file.
struct RulesRead {
    std::optional<RuleSet> rules;
    QString error;
};
RulesRead read_rules_file(const QString& path);

}  // namespace rules
