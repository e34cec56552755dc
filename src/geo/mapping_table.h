#pragma once
// The mapping's classes as a table the import dialog shows and edits: each
// class with its swatch, its tiles and the cells it covers in the last
// preview. An edit that names a swatch or tile the scenery lacks is
// refused with the reason.
#include "geo/import_mapping.h"
#include "geo/scenery_stock.h"

#include <QAbstractTableModel>

#include <vector>

namespace geo {

class MappingTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kClass, kSwatch, kTiles, kCells, kColumns };

    MappingTable(const SceneryStock& stock, QObject* parent = nullptr);

    const ImportMapping& mapping() const { return m_mapping; }
    void set_mapping(const ImportMapping& mapping);
    // The cells each class covered, in the mapping's order (empty: not
    // known yet).
    void set_cell_counts(const std::vector<long long>& counts);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // An edit was refused: why.
    void refused(const QString& reason);
    // The mapping changed by an edit.
    void edited();

private:
    const SceneryStock& m_stock;
    ImportMapping m_mapping;
    std::vector<long long> m_cells;
};

}  // namespace geo
