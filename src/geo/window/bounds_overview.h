#pragma once
// The import dialog's overview: the scenery's ground small, the data files'
// extents outlined in blue and the bounds in red over it (import_overview.h).
#include "geo/import_overview.h"

#include <QWidget>

namespace geo {

class BoundsOverview : public QWidget {
    Q_OBJECT
public:
    explicit BoundsOverview(QWidget* parent = nullptr);
    void set_overview(ImportOverview overview);
    const ImportOverview& overview() const { return m_overview; }
    QSize sizeHint() const override { return {200, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImportOverview m_overview;
};

}  // namespace geo
