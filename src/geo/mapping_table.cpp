/*
 * Presents an import mapping as a flat table, one row a class, in which only the swatch and the
 * tiles can be edited. An edit is parsed, made on a copy of the class, checked against the
 * scenery's stock and only then stored and announced. The cell counts live apart from the mapping
 * and are matched to it by row number, so they can be missing while the classes are shown.
 */
#include "geo/mapping_table.h"

#include <QLocale>

namespace geo {

// Only a reference to the stock is kept, so the stock must outlive the table.
MappingTable::MappingTable(const SceneryStock& stock, QObject* parent) : QAbstractTableModel(parent), m_stock(stock) {}

void MappingTable::set_mapping(const ImportMapping& mapping) {
    beginResetModel();
    m_mapping = mapping;
    // Counts belong to rows of the old mapping and would show against the wrong classes.
    m_cells.clear();
    endResetModel();
}

void MappingTable::set_cell_counts(const std::vector<long long>& counts) {
    m_cells = counts;
    // With no rows the last index would be row -1, so nothing is announced.
    if (rowCount() > 0) emit dataChanged(index(0, kCells), index(rowCount() - 1, kCells));
}

int MappingTable::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_mapping.classes.size());
}

int MappingTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant MappingTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)) return {};
    const GroundClass& c = m_mapping.classes[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case kClass:
            return c.name;
        case kSwatch:
            if (role == Qt::ToolTipRole && c.swatch) return SceneryStock::swatch_name(*c.swatch);
            // Display and editing share this text, and setData takes "-" back as no swatch.
            return c.swatch ? QString::number(*c.swatch) : QStringLiteral("-");
        case kTiles:
            return number_list_text(c.tiles);
        case kCells: {
            const std::size_t row = static_cast<std::size_t>(index.row());
            // Tested against the counts, not the classes, as m_cells is empty until a preview
            // fills it.
            if (row >= m_cells.size()) return role == Qt::ToolTipRole ? tr("Known once previewed") : QString();
            return QLocale().toString(m_cells[row]);
        }
        default:
            return {};
    }
}

QVariant MappingTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case kClass:
            return tr("Class");
        case kSwatch:
            return tr("Swatch");
        case kTiles:
            return tr("Tiles");
        case kCells:
            return tr("Cells");
        default:
            return {};
    }
}

Qt::ItemFlags MappingTable::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == kSwatch || index.column() == kTiles) f |= Qt::ItemIsEditable;
    return f;
}

bool MappingTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    // Edits go to a copy, so a refusal at any later step leaves the mapping as it was.
    GroundClass changed = m_mapping.classes[static_cast<std::size_t>(index.row())];
    const QString text = value.toString().trimmed();
    if (index.column() == kSwatch) {
        // Empty text counts as "-", which gives an empty list and so no swatch. The parser accepts
        // lists, hence the size test that refuses "4,5" here.
        const auto n = parse_number_list(text.isEmpty() ? QStringLiteral("-") : text, 1, 200);
        if (!n || n->size() > 1) {
            emit refused(tr("Swatch \"%1\": give one number from 1 to 200, or -").arg(text));
            return false;
        }
        changed.swatch = n->empty() ? std::nullopt : std::optional<int>(n->front());
    } else if (index.column() == kTiles) {
        const auto list = parse_number_list(text.isEmpty() ? QStringLiteral("-") : text, 1, 200);
        if (!list) {
            emit refused(tr("Tiles \"%1\": give numbers from 1 to 200 (\"9,27-29\"), or -").arg(text));
            return false;
        }
        changed.tiles = *list;
    } else {
        return false;
    }
    // Checks the changed class alone, so a problem in another row cannot block this edit.
    ImportMapping piece;
    piece.classes.push_back(changed);
    if (const QStringList problems = check_mapping(piece, m_stock); !problems.isEmpty()) {
        emit refused(problems.front());
        return false;
    }
    // Stored before the signals, so that whoever they reach reads the new value.
    m_mapping.classes[static_cast<std::size_t>(index.row())] = changed;
    emit dataChanged(index, index);
    emit edited();
    return true;
}

}  // namespace geo
