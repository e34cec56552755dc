/*
 * Turns a finished comparison of two maps or two tile files into output, as translated text or as
 * a JSON document with fixed keys. The caller does the comparing: a map diff carries all that is
 * printed, while a tile diff holds row and column numbers whose values are looked up in the two
 * tile definitions passed along with it. Both forms write colours and object numbers through the
 * same helpers, so a value reads alike in each. The text cuts long lists of regions and value
 * pairs short; the JSON has them in full. No state is kept between calls.
 */
#include "cli/diff_report.h"

#include "cli/cli_command.h"
#include "cli/cli_common.h"
#include "merge/tile_match.h"
#include "tile/number_text.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

namespace {

// "12,40 to 52,60 (41 x 21)"
QString rect_text(const QRect& r) {
    // QRect's right and bottom are the last column and row inside it, so both corners are
    // inclusive: 12 to 52 is 52 - 12 + 1 = 41 columns.
    return CliText::tr("%1,%2 to %3,%4 (%5 x %6)")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom())
        .arg(r.width())
        .arg(r.height());
}

// The mask drops the alpha byte, as 6 is only a minimum width: 0xff00ff00 would otherwise give
// eight digits instead of "#00ff00". Short values are padded with zeros, so 0xff becomes
// "#0000ff".
QString colour_text(QRgb c) { return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0')); }

QString number(float v) { return QString::fromLatin1(print_form(v)).trimmed(); }

// The far edge is left to the reader of the JSON: the last column is col + width - 1.
QJsonObject rect_json(const QRect& r) {
    return QJsonObject{{QStringLiteral("col"), r.left()},
                       {QStringLiteral("row"), r.top()},
                       {QStringLiteral("width"), r.width()},
                       {QStringLiteral("height"), r.height()}};
}

// The members both kinds of diff begin with. What counts as equal is the caller's choice: for
// tiles the bytes must match too.
QJsonObject document(const QString& kind, const QString& first, const QString& second, bool equal) {
    return QJsonObject{{QStringLiteral("format"), QStringLiteral("groundloom-diff")},
                       {QStringLiteral("version"), 1},
                       {QStringLiteral("kind"), kind},
                       {QStringLiteral("first"), first},
                       {QStringLiteral("second"), second},
                       {QStringLiteral("equal"), equal}};
}

// Chooses between two whole sentences, so that each can be translated with its own plural forms.
enum class Listed { regions, value_pairs };

// "  ... and 12 more regions (--json lists them all)"
QString more_text(std::size_t listed, std::size_t all, Listed what) {
    // Also keeps the unsigned subtraction below from wrapping round: with 15 entries and a limit
    // of 20 there is nothing more to tell, while 32 entries leave 12.
    if (all <= listed) return {};
    const int n = plural_count(static_cast<long long>(all - listed));
    return QStringLiteral("  ") +
           (what == Listed::regions
                ? CliText::tr("... and %Ln more regions (--json lists them all)\n", nullptr, n)
                : CliText::tr("... and %Ln more value pairs (--json lists them all)\n", nullptr, n));
}

QString position(const TileObject& o) {
    return CliText::tr("at %1, %2, %3").arg(number(o.x_pos), number(o.y_pos), number(o.z_pos));
}

// Name and position go in with one arg call, which replaces both places in a single pass, so a
// "%4" inside a name stays as it is.
QString object_line(const char* mark, int row, const TileObject& o) {
    return QStringLiteral("%1 %2 %3 %4\n")
        .arg(QLatin1String(mark))
        .arg(row)
        .arg(QString::fromLatin1(o.name), position(o));
}

QJsonObject object_json(int row, const TileObject& o) {
    QJsonObject j{{QStringLiteral("row"), row}, {QStringLiteral("name"), QString::fromLatin1(o.name)}};
    // The values go in as strings, in the same form as the text shows them, not as JSON numbers.
    for (int c = 1; c <= 7; ++c) j.insert(QString::fromLatin1(column_caption(c)), number(o.column(c)));
    return j;
}

}  // namespace

QString map_diff_text(const MapDiff& d, const QString& first, const QString& second) {
    if (d.equal()) return CliText::tr("%1 and %2 hold the same map\n").arg(first, second);
    QString out;
    // Only the cell lists depend on equal sizes; colour changes and other bytes are reported below
    // in either case.
    if (!d.same_size()) {
        out += CliText::tr("%1 -> %2: the maps differ in size (%3 x %4 and %5 x %6); their cells are not compared\n")
                   .arg(first, second)
                   .arg(d.first_size.width())
                   .arg(d.first_size.height())
                   .arg(d.second_size.width())
                   .arg(d.second_size.height());
    } else {
        // tr fills in %Ln from the count at once, leaving %1 to %3 for the arg call after it.
        out += CliText::tr("%1 -> %2: %3 changed in %Ln regions\n", nullptr,
                           plural_count(static_cast<long long>(d.regions.size())))
                   .arg(first, second, cells_text(d.changed_cells()));
        // Regions keep the diff's order and are numbered from 1.
        for (std::size_t i = 0; i < d.regions.size() && i < kListedInText; ++i)
            out += QStringLiteral("  ") + CliText::tr("region %1: %2 in %3\n")
                                              .arg(i + 1)
                                              .arg(cells_text(d.regions[i].cells), rect_text(d.regions[i].bounds));
        out += more_text(kListedInText, d.regions.size(), Listed::regions);
        // Value pairs have a limit of their own, so up to 20 of them follow however many regions
        // were listed.
        for (std::size_t i = 0; i < d.values.size() && i < kListedInText; ++i)
            out += QStringLiteral("  ") + CliText::tr("%1 -> %2: %3 in %4\n")
                                              .arg(d.values[i].from)
                                              .arg(d.values[i].to)
                                              .arg(cells_text(d.values[i].cells), rect_text(d.values[i].bounds));
        out += more_text(kListedInText, d.values.size(), Listed::value_pairs);
    }
    // Colour changes are listed without a limit.
    for (const ColourChange& c : d.colours)
        out += CliText::tr("colour %1: %2 -> %3\n").arg(c.index).arg(colour_text(c.from), colour_text(c.to));
    if (d.other_bytes)
        out += CliText::tr(
            "other bytes of the files differ (the headers, the row padding, what follows the pixels or where "
            "the cells are kept)\n");
    return out;
}

QByteArray map_diff_json(const MapDiff& d, const QString& first, const QString& second) {
    QJsonObject root = document(QStringLiteral("map"), first, second, d.equal());
    root.insert(QStringLiteral("first_size"), QJsonArray{d.first_size.width(), d.first_size.height()});
    root.insert(QStringLiteral("second_size"), QJsonArray{d.second_size.width(), d.second_size.height()});
    // Counts are stored as doubles, which hold whole numbers exactly up to 2^53.
    root.insert(QStringLiteral("changed_cells"), static_cast<double>(d.changed_cells()));
    QJsonArray regions, values, colours;
    for (const CellRegion& r : d.regions) {
        QJsonObject j = rect_json(r.bounds);
        j.insert(QStringLiteral("cells"), static_cast<double>(r.cells));
        regions.append(j);
    }
    for (const ValueChange& v : d.values)
        values.append(QJsonObject{{QStringLiteral("from"), v.from},
                                  {QStringLiteral("to"), v.to},
                                  {QStringLiteral("cells"), static_cast<double>(v.cells)},
                                  {QStringLiteral("bounds"), rect_json(v.bounds)}});
    for (const ColourChange& c : d.colours)
        colours.append(QJsonObject{{QStringLiteral("index"), c.index},
                                   {QStringLiteral("from"), colour_text(c.from)},
                                   {QStringLiteral("to"), colour_text(c.to)}});
    // Inserting copies the array's value, so this has to come after the loops that fill it. An
    // empty array is inserted as well, so the key is there in every map document.
    root.insert(QStringLiteral("regions"), regions);
    root.insert(QStringLiteral("values"), values);
    root.insert(QStringLiteral("colours"), colours);
    root.insert(QStringLiteral("other_bytes"), d.other_bytes);
    return json_bytes(root);
}

QString tile_diff_text(const TileDiff& d, const TileDefinition& a, const TileDefinition& b, const QString& first,
                       const QString& second, bool bytes_differ) {
    // Only here does bytes_differ affect the text; once objects differ, their changes are the
    // whole report.
    if (d.equal())
        return bytes_differ ? CliText::tr(
                                  "%1 and %2 hold the same objects, written differently (line ends, the form of "
                                  "numbers or what follows the objects)\n")
                                  .arg(first, second)
                            : CliText::tr("%1 and %2 hold the same objects\n").arg(first, second);
    QString out = CliText::tr("%1 -> %2: %3 removed, %4 added, %5 changed%6\n")
                      .arg(first, second)
                      .arg(d.removed.size())
                      .arg(d.added.size())
                      .arg(d.changed.size())
                      .arg(d.reordered ? CliText::tr(", the objects in another order") : QString());
    // Removed rows are numbered in the first tile and added ones in the second, so each must be
    // looked up in its own definition.
    for (const int row : d.removed) out += object_line("-", row, a.row(row));
    for (const int row : d.added) out += object_line("+", row, b.row(row));
    // A changed object has a row in each tile, and the two may differ. Only the columns the diff
    // names are printed, each as its caption with the old and new value.
    for (const ObjectChange& c : d.changed) {
        const TileObject& was = a.row(c.first_row);
        const TileObject& now = b.row(c.second_row);
        QStringList numbers;
        for (const int column : c.columns)
            numbers << CliText::tr("%1 %2 -> %3")
                           .arg(QLatin1String(column_caption(column)), number(was.column(column)),
                                number(now.column(column)));
        // An object that kept its row shows one number, say "3"; one that moved from row 3 to 5
        // shows "3 (now 5)".
        const QString rows = c.first_row == c.second_row
                                 ? QString::number(c.first_row)
                                 : CliText::tr("%1 (now %2)").arg(c.first_row).arg(c.second_row);
        out +=
            QStringLiteral("~ %1 %2: %3\n").arg(rows, QString::fromLatin1(was.name), numbers.join(CliText::tr(", ")));
    }
    return out;
}

QByteArray tile_diff_json(const TileDiff& d, const TileDefinition& a, const TileDefinition& b, const QString& first,
                          const QString& second, bool bytes_differ) {
    // Stricter than the text's notion of the same objects: tiles that differ only in how they are
    // written give equal false here.
    QJsonObject root = document(QStringLiteral("tile"), first, second, d.equal() && !bytes_differ);
    QJsonArray removed, added, changed;
    for (const int row : d.removed) removed.append(object_json(row, a.row(row)));
    for (const int row : d.added) added.append(object_json(row, b.row(row)));
    for (const ObjectChange& c : d.changed) {
        QJsonArray fields;
        for (const int column : c.columns)
            fields.append(QJsonObject{{QStringLiteral("field"), QString::fromLatin1(column_caption(column))},
                                      {QStringLiteral("from"), number(a.row(c.first_row).column(column))},
                                      {QStringLiteral("to"), number(b.row(c.second_row).column(column))}});
        // The name comes from the first tile, as in the text, and both rows are given even when
        // they are the same.
        changed.append(QJsonObject{{QStringLiteral("name"), QString::fromLatin1(a.row(c.first_row).name)},
                                   {QStringLiteral("first_row"), c.first_row},
                                   {QStringLiteral("second_row"), c.second_row},
                                   {QStringLiteral("fields"), fields}});
    }
    root.insert(QStringLiteral("removed"), removed);
    root.insert(QStringLiteral("added"), added);
    root.insert(QStringLiteral("changed"), changed);
    root.insert(QStringLiteral("reordered"), d.reordered);
    // Lets a reader of the JSON tell why equal is false when no object is listed as removed, added
    // or changed.
    root.insert(QStringLiteral("bytes_differ"), bytes_differ);
    return json_bytes(root);
}

}  // namespace cli
