/*
 * Turns the text of a rules file into a RuleSet and back. Parser::run() cuts the bytes into lines
 * and words and hands them to statement(), which wants the header first and then sends a line to
 * top_level() or to the material or rule begun last. The first error ends the reading and gives
 * its line; what a block lacks is looked for once the whole text is read. rules_file_bytes()
 * writes a set in the same syntax, so a change to the syntax has to be made on both sides.
 */
#include "rules/rules_file.h"

#include "common/file_verdict.h"
#include "rules/rules_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace rules {

namespace {

const QString kHeader = QStringLiteral("groundloom-rules");
constexpr int kVersion = 1;
// Compared with the line's length in bytes, before it is decoded.
constexpr int kMaxLineLength = 4000;

// One line of the file without its comment, cut at white space and commas. run() passes on no line
// without words, so at(0) is there for whoever gets one.
struct Words {
    int line = 0;
    QStringList words;
    int size() const { return static_cast<int>(words.size()); }
    const QString& at(int i) const { return words[i]; }
    // The words from `first` on, joined by single spaces.
    QString rest(int first) const { return words.mid(first).join(QLatin1Char(' ')); }
};

// A whole number written in digits alone, from `low` to `high`.
std::optional<long long> whole(const QString& word, long long low, long long high) {
    // Twelve digits fit a long long with room to spare, so the conversion below cannot overflow. A
    // sign is refused as no digit, while leading zeros pass: "007" is 7.
    if (word.isEmpty() || word.size() > 12) return std::nullopt;
    for (const QChar c : word)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const long long v = word.toLongLong();
    if (v < low || v > high) return std::nullopt;
    return v;
}

// "0.6", "1", ".25", "60%": a share from 0 to 1 in millionths.
std::optional<std::uint32_t> share(QString word) {
    // Works in whole numbers, so no share is rounded. "0.6" has the fraction 6, scaled to 600000;
    // "12.5%" gives 12 * 10000 plus 5 scaled to 5000, which is 125000.
    const bool percent = word.endsWith(QLatin1Char('%'));
    if (percent) word.chop(1);
    const qsizetype point = word.indexOf(QLatin1Char('.'));
    const QString whole_part = point < 0 ? word : word.left(point);
    const QString fraction = point < 0 ? QString() : word.mid(point + 1);
    // One percent is 10,000 millionths, so a percentage has room for four decimals and a plain
    // share for six. More digits are refused rather than cut off.
    const int places = percent ? 4 : 6;  // millionths either way
    // A lone "." or "%" has neither part and is refused here; with one part given, the other
    // counts as 0.
    if ((whole_part.isEmpty() && fraction.isEmpty()) || fraction.size() > places) return std::nullopt;
    const auto w = whole_part.isEmpty() ? std::optional<long long>(0) : whole(whole_part, 0, percent ? 100 : 1);
    const auto f = fraction.isEmpty() ? std::optional<long long>(0) : whole(fraction, 0, 999999);
    if (!w || !f) return std::nullopt;
    long long f_scaled = *f;
    for (qsizetype i = fraction.size(); i < places; ++i) f_scaled *= 10;
    const long long millionths = *w * (percent ? 10000 : 1000000) + f_scaled;
    // The whole part may be 1 or 100 with a fraction behind it, so "1.5" and "100.5%" get this far
    // and are refused here.
    if (millionths > kWholeDensity) return std::nullopt;
    return static_cast<std::uint32_t>(millionths);
}

// The reverse of share(), in the shortest form. The number is padded to six digits so that its
// zeros in front count: 25 becomes "000025" and so "0.000025", while 600000 loses its last zeros
// and becomes "0.6".
QString share_text(std::uint32_t millionths) {
    if (millionths == kWholeDensity) return QStringLiteral("1");
    // Zero needs its own case, as the trimming below would leave no digit after the point.
    if (millionths == 0) return QStringLiteral("0");
    QString digits = QStringLiteral("%1").arg(millionths, 6, 10, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    return QStringLiteral("0.") + digits;
}

// The kinds of value a list holds, and so their range and file.
enum class ValueKind { tile, swatch, condition_ground, condition_object, zone };

struct Range {
    int low;
    int high;
};

// Conditions may name 0, written "empty" for objects and "none" for zones, but nothing can be
// placed with it. The parser relies on that: a rule's `place` holding 0 means that no tiles were
// given yet.
Range value_range(ValueKind kind) {
    switch (kind) {
        case ValueKind::tile:
        case ValueKind::swatch:
            return {kFirstTile, kLastTile};
        case ValueKind::condition_ground:
        case ValueKind::condition_object:
        case ValueKind::zone:
            return {0, 255};
    }
    return {0, 255};
}

// The noun for the message that a word is no such value.
QString kind_word(ValueKind kind) {
    switch (kind) {
        case ValueKind::tile:
            return RulesText::tr("tile");
        case ValueKind::swatch:
            return RulesText::tr("texture");
        case ValueKind::condition_ground:
            return RulesText::tr("texture value");
        case ValueKind::condition_object:
            return RulesText::tr("object value");
        case ValueKind::zone:
            return RulesText::tr("zone");
    }
    return {};
}

// Reads one text from top to bottom. What a line means depends on the lines before it, through
// m_header and m_block. run() moves the finished set out and resets nothing, so a Parser serves
// for one text.
class Parser {
public:
    RulesParse run(const QByteArray& bytes);

private:
    // These give an error, or nothing when the line was accepted. After an error the whole set is
    // thrown away, so they may leave it half changed.
    std::optional<RulesError> statement(const Words& w);
    std::optional<RulesError> top_level(const Words& w);
    std::optional<RulesError> material_line(const Words& w, Material& m);
    std::optional<RulesError> rule_line(const Words& w, Rule& r);
    std::optional<RulesError> neighbours(const Words& w, int first, NeighbourCondition::Test test, Rule& r);
    std::optional<RulesError> what(const Words& w, int first, NeighbourKind& kind);
    // The values of words `first` on: into `weighted` (value*weight and
    // ranges) or `set` (values and ranges).
    std::optional<RulesError> values(const Words& w, int first, ValueKind kind, PaintSet* weighted, ValueSet* set);
    std::optional<RulesError> density(const Words& w, std::uint32_t& out);
    std::optional<RulesError> name_of(const Words& w, QString& out);

    RulesError error(int line, const QString& reason) const { return RulesError{line, reason}; }
    // The values something is laid or placed with must have their file; a
    // condition may name any value.
    void name_value(ValueKind kind, int value, int line) {
        // One entry is added per mention, in the order of the file and with repeats, so that
        // check_named_values() can point to the first line that names a missing file.
        if (kind == ValueKind::tile) m_set.named.push_back(NamedValue{NamedValue::Kind::tile, value, line});
        if (kind == ValueKind::swatch) m_set.named.push_back(NamedValue{NamedValue::Kind::swatch, value, line});
    }

    // The block that lines without a top-level keyword belong to. Its material or rule is the last
    // element of its vector in m_set.
    enum class Block { none, material, rule };
    RuleSet m_set;
    Block m_block = Block::none;
    bool m_header = false;
    bool m_seed = false;
};

// The name is put together again from the line's words, so runs of spaces or commas in it become
// single spaces: "Old,  pine" is the name "Old pine". The length and duplicates are checked on
// that form.
std::optional<RulesError> Parser::name_of(const Words& w, QString& out) {
    out = w.rest(1);
    if (out.isEmpty()) return error(w.line, RulesText::tr("\"%1\" needs a name").arg(w.at(0)));
    if (out.size() > kMaxNameLength)
        return error(w.line, RulesText::tr("the name is longer than %1 characters").arg(kMaxNameLength));
    return std::nullopt;
}

// Exactly one of `weighted` and `set` is given by the callers here. With `weighted` a value may
// carry a weight, as "5*3"; with `set` it may not. Ranges such as "9-12" go into either.
std::optional<RulesError> Parser::values(const Words& w, int first, ValueKind kind, PaintSet* weighted, ValueSet* set) {
    if (first >= w.size())
        return error(w.line, RulesText::tr("\"%1\" needs at least one value").arg(w.words.mid(0, first).join(' ')));
    const Range range = value_range(kind);
    bool any = false;
    for (int i = first; i < w.size(); ++i) {
        QString word = w.at(i);
        // The word stands for 0 from here on and goes through the same checks as a number. Most
        // messages below quote w.at(i), the word as it was written.
        if (kind == ValueKind::condition_object && word == QLatin1String("empty")) word = QStringLiteral("0");
        if (kind == ValueKind::zone && word == QLatin1String("none")) word = QStringLiteral("0");
        int weight = 1;
        const qsizetype star = word.indexOf(QLatin1Char('*'));
        if (star >= 0) {
            if (!weighted)
                return error(w.line,
                             RulesText::tr("\"%1\": a weight is only given where something is placed").arg(word));
            const auto wt = whole(word.mid(star + 1), 1, kMaxWeight);
            if (!wt)
                return error(
                    w.line, RulesText::tr("\"%1\": a weight is a whole number from 1 to %2").arg(word).arg(kMaxWeight));
            weight = static_cast<int>(*wt);
            // The weight is cut off before the dash is looked for, so what remains is a value or a
            // range.
            word = word.left(star);
        }
        // A single value is treated as a range from itself to itself, so the loop below serves
        // both.
        const qsizetype dash = word.indexOf(QLatin1Char('-'));
        const QString low_text = dash < 0 ? word : word.left(dash);
        const QString high_text = dash < 0 ? word : word.mid(dash + 1);
        // Both ends are held to the kind's range, which stays within 0 to 255, so the narrowing to
        // eight bits in the loop loses nothing.
        const auto low = whole(low_text, range.low, range.high);
        const auto high = whole(high_text, range.low, range.high);
        if (!low || !high)
            return error(w.line, RulesText::tr("\"%1\" is no %2 (%3 to %4)")
                                     .arg(w.at(i), kind_word(kind))
                                     .arg(range.low)
                                     .arg(range.high));
        if (*high < *low)
            return error(w.line, RulesText::tr("\"%1\": a range goes from the lower value to the higher").arg(w.at(i)));
        // "5-7*2" is refused, since it could mean a weight for the range or for its values.
        if (dash >= 0 && star >= 0)
            return error(w.line,
                         RulesText::tr("\"%1\": a range takes no weight; give its values one by one").arg(w.at(i)));
        for (long long v = *low; v <= *high; ++v) {
            const auto value = static_cast<std::uint8_t>(v);
            // Zone 0 is no zone and needs no declaration. For a range, each zone in it must have
            // been declared further up: with zones 1 and 3, "1-3" fails at 2.
            if (kind == ValueKind::zone && value != 0 &&
                std::none_of(m_set.zones.begin(), m_set.zones.end(), [&](const Zone& z) { return z.number == value; }))
                return error(w.line,
                             RulesText::tr("there is no zone %1 (declare it first: \"zone %1 NAME\")").arg(value));
            name_value(kind, value, w.line);
            if (weighted) {
                // choose() counts as one of the first value's weight, so only the rest is added:
                // "5*3" is choose(5) and then add(5, 2). Values after it are added with their full
                // weight.
                if (!any) {
                    weighted->choose(value);
                    weighted->add(value, weight - 1);
                } else {
                    weighted->add(value, weight);
                }
                // Checked after each value, so the sum can pass the limit by no more than one
                // weight before the reading stops.
                if (weighted->total_weight() > 1000000)
                    return error(w.line, RulesText::tr("the weights add up to more than 1000000"));
            }
            if (set) set->set(value);
            any = true;
        }
    }
    return std::nullopt;
}

// Shared by materials and rules. A later density line in the same block replaces the earlier one.
std::optional<RulesError> Parser::density(const Words& w, std::uint32_t& out) {
    if (w.size() != 2) return error(w.line, RulesText::tr("\"density\" takes one share, as 0.6 or 60%"));
    const auto d = share(w.at(1));
    if (!d)
        return error(w.line,
                     RulesText::tr("\"%1\" is no density: give a share from 0 to 1, as 0.6 or 60%").arg(w.at(1)));
    out = *d;
    return std::nullopt;
}

std::optional<RulesError> Parser::what(const Words& w, int first, NeighbourKind& kind) {
    if (first >= w.size())
        return error(w.line,
                     RulesText::tr("say what to look for: road, outside, ground VALUES, object VALUES or zone VALUES"));
    const QString& word = w.at(first);
    if (word == QLatin1String("road") || word == QLatin1String("outside")) {
        // The keyword has to be the last word of the line, as these two layers have no values to
        // choose from.
        if (first + 1 != w.size()) return error(w.line, RulesText::tr("\"%1\" takes no values").arg(word));
        kind.layer = word == QLatin1String("road") ? NeighbourKind::Layer::road : NeighbourKind::Layer::outside;
        return std::nullopt;
    }
    if (word == QLatin1String("ground")) {
        kind.layer = NeighbourKind::Layer::ground;
        // A null `weighted` makes values() refuse weights, which mean nothing in a condition.
        return values(w, first + 1, ValueKind::condition_ground, nullptr, &kind.values);
    }
    if (word == QLatin1String("object")) {
        kind.layer = NeighbourKind::Layer::object;
        return values(w, first + 1, ValueKind::condition_object, nullptr, &kind.values);
    }
    if (word == QLatin1String("zone")) {
        kind.layer = NeighbourKind::Layer::zone;
        return values(w, first + 1, ValueKind::zone, nullptr, &kind.values);
    }
    return error(
        w.line, RulesText::tr("\"%1\": look for road, outside, ground VALUES, object VALUES or zone VALUES").arg(word));
}

// Reads the part that "near", "not near" and the counting tests have in common: a radius and then
// what to look for. The condition is added only when both were read, so after a success the caller
// finds it at the back of r.neighbours.
std::optional<RulesError> Parser::neighbours(const Words& w, int first, NeighbourCondition::Test test, Rule& r) {
    // first: the radius's word
    NeighbourCondition c;
    c.test = test;
    c.line = w.line;
    if (first >= w.size()) return error(w.line, RulesText::tr("give the radius in cells, 1 to %1").arg(kMaxRadius));
    // The limit here is far above kMaxRadius so that a radius such as 20 gets the message about
    // how far a rule may look, and not the one for a word that is no radius.
    const auto radius = whole(w.at(first), 0, 1000000);
    if (!radius || *radius < 1)
        return error(w.line, RulesText::tr("\"%1\" is no radius: give a whole number of cells, 1 to %2")
                                 .arg(w.at(first))
                                 .arg(kMaxRadius));
    if (*radius > kMaxRadius)
        return error(
            w.line,
            RulesText::tr("a radius of %1 cells is beyond the %2 a rule may look").arg(*radius).arg(kMaxRadius));
    c.radius = static_cast<int>(*radius);
    if (auto e = what(w, first + 1, c.what)) return e;
    r.neighbours.push_back(c);
    return std::nullopt;
}

// The has_ and road flags record that a line was given, which is what the checks for repeats and
// incomplete() go by.
std::optional<RulesError> Parser::material_line(const Words& w, Material& m) {
    const QString& key = w.at(0);
    if (key == QLatin1String("ground")) {
        if (m.has_ground) return error(w.line, RulesText::tr("the material's ground is given twice"));
        m.has_ground = true;
        return values(w, 1, ValueKind::swatch, &m.ground, nullptr);
    }
    if (key == QLatin1String("objects")) {
        // "objects" and "road" exclude each other, because a road is what the material has in
        // place of objects.
        if (m.has_objects || m.road) return error(w.line, RulesText::tr("the material's objects are given twice"));
        m.has_objects = true;
        return values(w, 1, ValueKind::tile, &m.objects, nullptr);
    }
    if (key == QLatin1String("road")) {
        if (m.has_objects || m.road) return error(w.line, RulesText::tr("the material's objects are given twice"));
        m.road = true;
        // "road" alone leaves road_pieces empty, which stands for every road tile of the palette.
        return w.size() == 1 ? std::nullopt : values(w, 1, ValueKind::tile, nullptr, &m.road_pieces);
    }
    if (key == QLatin1String("density")) return density(w, m.density);
    return error(w.line, RulesText::tr("\"%1\" is nothing a material has (ground, objects, road, density)").arg(key));
}

// Reads one line of a rule. "not" is a word of its own, so a negated condition has its keyword at
// word 1 and its values or radius from word 2 on.
std::optional<RulesError> Parser::rule_line(const Words& w, Rule& r) {
    const QString& key = w.at(0);
    const bool negated = key == QLatin1String("not");
    const QString second = w.size() > 1 ? w.at(1) : QString();
    if (key == QLatin1String("ground") || (negated && second == QLatin1String("ground"))) {
        ValueSet named;
        if (auto e = values(w, negated ? 2 : 1, ValueKind::condition_ground, nullptr, &named)) return e;
        // Each line narrows what the lines before it left, beginning from every value. "ground
        // 3-6" and then "not ground 5" leave 3, 4 and 6.
        r.ground &= negated ? ~named : named;
        return std::nullopt;
    }
    if (key == QLatin1String("zone") || (negated && second == QLatin1String("zone"))) {
        ValueSet named;
        if (auto e = values(w, negated ? 2 : 1, ValueKind::zone, nullptr, &named)) return e;
        r.zones &= negated ? ~named : named;
        return std::nullopt;
    }
    if (key == QLatin1String("near")) return neighbours(w, 1, NeighbourCondition::Test::near, r);
    if (negated && second == QLatin1String("near")) return neighbours(w, 2, NeighbourCondition::Test::not_near, r);
    if ((key == QLatin1String("at") && (second == QLatin1String("least") || second == QLatin1String("most")))) {
        // at least N within R WHAT
        if (w.size() < 5 || w.at(3) != QLatin1String("within"))
            return error(w.line, RulesText::tr("write \"at %1 COUNT within RADIUS ...\"").arg(second));
        const auto n = whole(w.at(2), 0, 1000000);
        if (!n) return error(w.line, RulesText::tr("\"%1\" is no count of cells").arg(w.at(2)));
        const auto test =
            second == QLatin1String("least") ? NeighbourCondition::Test::at_least : NeighbourCondition::Test::at_most;
        if (auto e = neighbours(w, 4, test, r)) return e;
        // neighbours() has just added this line's condition with the default count, which is
        // replaced below once the radius is known.
        NeighbourCondition& c = r.neighbours.back();
        // The square around the cell without the cell itself: 3 * 3 - 1 = 8 cells for radius 1,
        // and 17 * 17 - 1 = 288 for radius 8. A count above that could not be reached.
        const int cells = (2 * c.radius + 1) * (2 * c.radius + 1) - 1;
        if (*n > cells)
            return error(w.line, RulesText::tr("%1 cells are more than the %2 around a cell within %3")
                                     .arg(*n)
                                     .arg(cells)
                                     .arg(c.radius));
        // A count of 0 is allowed, so that "at most 0" can ask for none around.
        c.count = static_cast<int>(*n);
        return std::nullopt;
    }
    if (key == QLatin1String("place")) {
        // top_level() starts `place` with the value 0, which no tile can have, so another first
        // value means an earlier "place" line.
        if (!r.place.entries().empty() && r.place.first() != 0)
            return error(w.line, RulesText::tr("the rule's tiles are given twice"));
        return values(w, 1, ValueKind::tile, &r.place, nullptr);
    }
    if (key == QLatin1String("density")) return density(w, r.density);
    if (key == QLatin1String("off")) {
        if (w.size() != 1) return error(w.line, RulesText::tr("\"off\" takes nothing after it"));
        r.enabled = false;
        return std::nullopt;
    }
    return error(w.line,
                 RulesText::tr("\"%1\" is no condition or part of a rule (ground, zone, near, not near, at least, at "
                               "most, place, density, off)")
                     .arg(w.rest(0)));
}

// Begins a block or takes a statement that stands alone. "seed" and "zone" also end the block
// before them, so a line such as "density 0.5" right after them is refused.
std::optional<RulesError> Parser::top_level(const Words& w) {
    const QString& key = w.at(0);
    if (key == QLatin1String("seed")) {
        if (m_seed) return error(w.line, RulesText::tr("the seed is given twice"));
        // The bounds are those of an unsigned 32-bit number, so the cast below keeps the value.
        const auto seed = w.size() == 2 ? whole(w.at(1), 0, 4294967295ll) : std::nullopt;
        if (!seed) return error(w.line, RulesText::tr("give the seed as one whole number from 0 to 4294967295"));
        m_set.seed = static_cast<std::uint32_t>(*seed);
        m_seed = true;
        m_block = Block::none;
        return std::nullopt;
    }
    if (key == QLatin1String("zone")) {
        // Numbers begin at 1 because 0 is the value for no zone.
        const auto n = w.size() >= 2 ? whole(w.at(1), 1, 255) : std::nullopt;
        if (!n) return error(w.line, RulesText::tr("write \"zone NUMBER NAME\" with a number from 1 to 255"));
        Zone z{static_cast<int>(*n), w.rest(2), w.line};
        if (z.name.isEmpty()) return error(w.line, RulesText::tr("zone %1 needs a name").arg(z.number));
        if (z.name.size() > kMaxNameLength)
            return error(w.line, RulesText::tr("the name is longer than %1 characters").arg(kMaxNameLength));
        // Zones are told apart by number; two of them may have the same name.
        for (const Zone& other : m_set.zones)
            if (other.number == z.number)
                return error(w.line, RulesText::tr("zone %1 is declared twice").arg(z.number));
        m_set.zones.push_back(z);
        m_block = Block::none;
        return std::nullopt;
    }
    if (key == QLatin1String("material")) {
        Material m;
        m.line = w.line;
        if (auto e = name_of(w, m.name)) return e;
        if (m_set.material(m.name))
            return error(w.line, RulesText::tr("there is already a material \"%1\"").arg(m.name));
        if (static_cast<int>(m_set.materials.size()) >= kMaxMaterials)
            return error(w.line, RulesText::tr("more than %1 materials").arg(kMaxMaterials));
        // The material goes into the set while it is still empty, and the lines that follow fill
        // it in place. Whether it got a ground, objects or a road is checked at the end by
        // incomplete().
        m_set.materials.push_back(m);
        m_block = Block::material;
        return std::nullopt;
    }
    if (key == QLatin1String("rule")) {
        Rule r;
        r.line = w.line;
        if (auto e = name_of(w, r.name)) return e;
        for (const Rule& other : m_set.rules)
            if (other.name == r.name) return error(w.line, RulesText::tr("there is already a rule \"%1\"").arg(r.name));
        if (static_cast<int>(m_set.rules.size()) >= kMaxRules)
            return error(w.line, RulesText::tr("more than %1 rules").arg(kMaxRules));
        // The 0 marks a rule without tiles; the check for a second "place" line and incomplete()
        // both look for it.
        r.place = PaintSet(0);
        m_set.rules.push_back(r);
        m_block = Block::rule;
        return std::nullopt;
    }
    return std::nullopt;  // not a top-level statement
}

std::optional<RulesError> Parser::statement(const Words& w) {
    const QString& key = w.at(0);
    if (!m_header) {
        // The first line with words must be the header, so another kind of text file is refused at
        // once. Blank lines and comments may come before it.
        if (key != kHeader)
            return error(w.line,
                         RulesText::tr("not a rules file: it must begin with \"%1 %2\"").arg(kHeader).arg(kVersion));
        // Read with a wide limit, so that a file of another version is told as such and not as a
        // badly written first line.
        const auto version = w.size() == 2 ? whole(w.at(1), 0, 1000000) : std::nullopt;
        if (!version)
            return error(w.line, RulesText::tr("write the first line as \"%1 %2\"").arg(kHeader).arg(kVersion));
        if (*version != kVersion)
            return error(w.line,
                         RulesText::tr("rules format %1; this Groundloom reads format %2").arg(*version).arg(kVersion));
        m_header = true;
        return std::nullopt;
    }
    // Since "zone" is a condition inside a rule, a zone can be declared after a rule only once a
    // "seed" or "material" line has ended that rule.
    static const QStringList kTop = {QStringLiteral("seed"), QStringLiteral("zone"), QStringLiteral("material"),
                                     QStringLiteral("rule")};
    // "zone" inside a rule is a condition, not a declaration.
    const bool top = kTop.contains(key) && !(key == QLatin1String("zone") && m_block == Block::rule);
    if (top) return top_level(w);
    switch (m_block) {
        case Block::material:
            return material_line(w, m_set.materials.back());
        case Block::rule:
            return rule_line(w, m_set.rules.back());
        case Block::none:
            break;
    }
    return error(w.line,
                 RulesText::tr("\"%1\" outside a material or rule (begin one with \"material NAME\" or \"rule NAME\")")
                     .arg(key));
}

// What a finished block lacks, if anything.
std::optional<RulesError> incomplete(const RuleSet& set) {
    // Run after the last line, because a block may get its parts in whatever order and nothing
    // marks its end. A density alone is not enough for a material. Materials are looked at before
    // rules, whatever their order in the file.
    for (const Material& m : set.materials)
        if (!m.has_ground && !m.has_objects && !m.road)
            return RulesError{
                m.line, RulesText::tr("material \"%1\" lays nothing: give its ground, objects or road").arg(m.name)};
    for (const Rule& r : set.rules)
        if (r.place.first() == 0)
            return RulesError{r.line,
                              RulesText::tr("rule \"%1\" places nothing: give its tiles with \"place\"").arg(r.name)};
    return std::nullopt;
}

RulesParse Parser::run(const QByteArray& bytes) {
    RulesParse out;
    if (bytes.size() > kMaxRulesFileBytes) {
        out.error = error(0, RulesText::tr("larger than %1 KiB").arg(kMaxRulesFileBytes / 1024));
        return out;
    }
    // One decoder goes through the text line by line. The bytes looked for as line ends do not
    // occur inside a longer UTF-8 sequence, so cutting the bytes first splits no character.
    QStringDecoder decode(QStringDecoder::Utf8);
    int number = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        ++number;
        qsizetype end = at;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        const QByteArray raw = bytes.mid(at, end - at);
        // LF, CR and CR LF each end one line, so the numbers in messages agree with those of a
        // text editor. At the end of the bytes this steps past the size and the loop ends, so the
        // last line needs no line end.
        at = end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? end + 2
                                                                                                          : end + 1;
        if (raw.size() > kMaxLineLength) {
            out.error = error(number, RulesText::tr("longer than %1 characters").arg(kMaxLineLength));
            return out;
        }
        QString text = decode(raw);
        if (decode.hasError()) {
            out.error = error(number, RulesText::tr("not UTF-8 text"));
            return out;
        }
        // This comes before the comment is cut off, so control characters other than tabs are
        // refused in comments too.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 32 && c != QLatin1Char('\t'); })) {
            out.error = error(number, RulesText::tr("holds a control character"));
            return out;
        }
        // A "#" begins a comment wherever it stands in the line, so no name or value can hold one.
        const qsizetype hash = text.indexOf(QLatin1Char('#'));
        if (hash >= 0) text.truncate(hash);
        // Commas count as spaces, so "3, 5,9" and "3 5 9" give the same words.
        static const QRegularExpression kSeparators(QStringLiteral("[\\s,]+"));
        Words w{number, text.split(kSeparators, Qt::SkipEmptyParts)};
        // Lines without words have already been counted, which keeps the numbers right.
        if (w.words.isEmpty()) continue;
        if (auto e = statement(w)) {
            out.error = *e;
            return out;
        }
    }
    // Without a header no statement can have come at all, as the first one either is the header or
    // ended the reading with an error.
    if (!m_header) {
        out.error = error(0, RulesText::tr("empty: a rules file begins with \"%1 %2\"").arg(kHeader).arg(kVersion));
        return out;
    }
    if (auto e = incomplete(m_set)) {
        out.error = *e;
        return out;
    }
    out.rules = std::move(m_set);
    return out;
}

// "3 5 9-12 14" for a set; every value 0 to 255 in it.
QString set_text(const ValueSet& set) {
    QStringList parts;
    for (int v = 0; v < 256; ++v) {
        if (!set.test(static_cast<std::size_t>(v))) continue;
        // Finds the end of the run of values that begins at v.
        int last = v;
        while (last + 1 < 256 && set.test(static_cast<std::size_t>(last) + 1)) ++last;
        // Only three or more values in a row become a range: 9 to 11 is "9-11", while 9 and 10 are
        // written "9 10".
        if (last >= v + 2)
            parts << QStringLiteral("%1-%2").arg(v).arg(last);
        else
            for (int k = v; k <= last; ++k) parts << QString::number(k);
        // Goes on after the run; the loop's own step moves past its last value.
        v = last;
    }
    return parts.join(QLatin1Char(' '));
}

// Writes the values one by one, as a range can carry no weight. A weight of 1 is left out, being
// what values() takes when none is given: "20 21*3".
QString weighted_text(const PaintSet& set) {
    QStringList parts;
    for (const PaintSet::Entry& e : set.entries())
        parts << (e.weight == 1 ? QString::number(e.value) : QStringLiteral("%1*%2").arg(e.value).arg(e.weight));
    return parts.join(QLatin1Char(' '));
}

// The condition on the cell's own ground or zone: nothing for every value;
// for none, one value and then not it; else the values, or those left out.
// `nameable` are the values the file may name (for zones, those declared
// and 0): the form chosen names only them.
QString own_condition(const char* word, const ValueSet& set, const ValueSet& nameable) {
    const QLatin1String w(word);
    if (set.all()) return {};
    // The syntax has no empty list, so two lines that contradict each other are written. The
    // parser keeps what both allow, which is nothing. The value 0 may be named for ground and for
    // zones alike.
    if (set.none()) return QStringLiteral("    %1 0\n    not %1 0\n").arg(w);
    // A set the parser made has one side that can be named, since its lines either kept named
    // values alone or took named values out of the full set. With zones 1 and 2 declared, a set
    // without 2 holds 3 to 255 as well and cannot be listed, so it becomes "not zone 2".
    const bool listed = (set & ~nameable).none();
    // When both sides can be named, the one with fewer values is written.
    const bool shorter = set.count() <= 128 || (~set & ~nameable).any();
    if (listed && shorter) return QStringLiteral("    %1 %2\n").arg(w, set_text(set));
    return QStringLiteral("    not %1 %2\n").arg(w, set_text(~set));
}

// The words Parser::what() reads; road and outside go without values, as it demands.
QString what_text(const NeighbourKind& k) {
    switch (k.layer) {
        case NeighbourKind::Layer::road:
            return QStringLiteral("road");
        case NeighbourKind::Layer::outside:
            return QStringLiteral("outside");
        case NeighbourKind::Layer::ground:
            return QStringLiteral("ground ") + set_text(k.values);
        case NeighbourKind::Layer::object:
            return QStringLiteral("object ") + set_text(k.values);
        case NeighbourKind::Layer::zone:
            return QStringLiteral("zone ") + set_text(k.values);
    }
    return {};
}

// Writes a condition in the order Parser::neighbours() and the "at" branch of rule_line() read it.
// The count is left out for near and not near, which do not use it.
QString condition_text(const NeighbourCondition& c) {
    switch (c.test) {
        case NeighbourCondition::Test::near:
            return QStringLiteral("near %1 %2").arg(c.radius).arg(what_text(c.what));
        case NeighbourCondition::Test::not_near:
            return QStringLiteral("not near %1 %2").arg(c.radius).arg(what_text(c.what));
        case NeighbourCondition::Test::at_least:
            return QStringLiteral("at least %1 within %2 %3").arg(c.count).arg(c.radius).arg(what_text(c.what));
        case NeighbourCondition::Test::at_most:
            return QStringLiteral("at most %1 within %2 %3").arg(c.count).arg(c.radius).arg(what_text(c.what));
    }
    return {};
}

}  // namespace

QString RulesError::text(const QString& file_name) const {
    if (line <= 0) return QStringLiteral("%1: %2").arg(file_name, reason);
    return RulesText::tr("%1, line %2: %3").arg(file_name).arg(line).arg(reason);
}

// A new Parser for each text, because it keeps its state.
RulesParse parse_rules(const QByteArray& bytes) { return Parser().run(bytes); }

// Writes the set from nothing, so comments, line numbers and the layout of a file it was read from
// are not in the result. Parts at their default, such as a whole density, are left out.
QByteArray rules_file_bytes(const RuleSet& set) {
    QString out = QStringLiteral("%1 %2\n").arg(kHeader).arg(kVersion);
    out += QStringLiteral("seed %1\n").arg(set.seed);
    if (!set.zones.empty()) out += QLatin1Char('\n');
    // Zones come first, since a condition can name only zones declared above it and "zone" inside
    // a rule would be read as a condition.
    for (const Zone& z : set.zones) out += QStringLiteral("zone %1 %2\n").arg(z.number).arg(z.name);
    for (const Material& m : set.materials) {
        out += QStringLiteral("\nmaterial %1\n").arg(m.name);
        if (m.has_ground) out += QStringLiteral("    ground %1\n").arg(weighted_text(m.ground));
        if (m.has_objects) out += QStringLiteral("    objects %1\n").arg(weighted_text(m.objects));
        if (m.road)
            out += m.road_pieces.none() ? QStringLiteral("    road\n")
                                        : QStringLiteral("    road %1\n").arg(set_text(m.road_pieces));
        if (m.density != kWholeDensity) out += QStringLiteral("    density %1\n").arg(share_text(m.density));
    }
    // The zone values a rule may name in this file: the declared ones, and 0 for no zone. Naming
    // another would make the parser refuse the text.
    ValueSet declared;
    declared.set(0);
    for (const Zone& z : set.zones) declared.set(static_cast<std::size_t>(z.number));
    for (const Rule& r : set.rules) {
        out += QStringLiteral("\nrule %1\n").arg(r.name);
        // A ground condition may name each of the 256 values, so here the shorter side decides.
        out += own_condition("ground", r.ground, ValueSet().set());
        out += own_condition("zone", r.zones, declared);
        for (const NeighbourCondition& c : r.neighbours) out += QStringLiteral("    %1\n").arg(condition_text(c));
        out += QStringLiteral("    place %1\n").arg(weighted_text(r.place));
        if (r.density != kWholeDensity) out += QStringLiteral("    density %1\n").arg(share_text(r.density));
        if (!r.enabled) out += QStringLiteral("    off\n");
    }
    return out.toUtf8();
}

// `tile` and `swatch` tell whether the scenery has the file for a value. The check stands apart
// from parsing, so a text can be parsed without a folder. The first value without its file ends
// it.
std::optional<RulesError> check_named_values(const RuleSet& set, const std::function<bool(int)>& tile,
                                             const std::function<bool(int)>& swatch) {
    for (const NamedValue& n : set.named) {
        const bool tile_kind = n.kind == NamedValue::Kind::tile;
        if (tile_kind ? tile(n.value) : swatch(n.value)) continue;
        // The number is padded to three digits: tile 7 is "p007.def" and texture 7 is
        // "txt007.bmp".
        const QString file = QStringLiteral("%1%2%3")
                                 .arg(tile_kind ? QStringLiteral("p") : QStringLiteral("txt"))
                                 .arg(n.value, 3, 10, QLatin1Char('0'))
                                 .arg(tile_kind ? QStringLiteral(".def") : QStringLiteral(".bmp"));
        return RulesError{
            n.line, tile_kind ? RulesText::tr("tile %1 has no tile file %2 in this scenery").arg(n.value).arg(file)
                              : RulesText::tr("texture %1 has no swatch %2 in this scenery").arg(n.value).arg(file)};
    }
    return std::nullopt;
}

// Gives either the rules or an error that begins with the file's name. The named values are not
// checked against the scenery here.
RulesRead read_rules_file(const QString& path) {
    RulesRead out;
    const QString name = QFileInfo(path).fileName();
    const FileVerdict verdict = file_verdict(path);
    if (!verdict.readable_file()) {
        out.error = QStringLiteral("%1: %2").arg(name, verdict.reason);
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = RulesText::tr("%1: cannot open the file (%2)").arg(name, file.errorString());
        return out;
    }
    // One byte more than allowed tells a file that is too large.
    const QByteArray bytes = file.read(kMaxRulesFileBytes + 1);
    // An empty result can mean an empty file as well as a failed read, so the file is asked for
    // its error.
    if (file.error() != QFileDevice::NoError) {
        out.error = RulesText::tr("%1: cannot be read (%2)").arg(name, file.errorString());
        return out;
    }
    // A file over the limit arrives here one byte too long, and run() refuses it by its size.
    RulesParse parsed = parse_rules(bytes);
    if (!parsed.rules) {
        out.error = parsed.error.text(name);
        return out;
    }
    out.rules = std::move(parsed.rules);
    return out;
}

}  // namespace rules
