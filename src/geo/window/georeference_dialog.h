#pragma once
// File > Georeference…: the scenery's coordinate system, the corner of cell
// (0, 0) and the cell size, typed or taken from a data file's extent, with
// the corners they put the map at; OK writes them beside the maps. A thin
// view of a GeoreferenceForm.
#include "geo/georeference_form.h"

#include <QDialog>

class Dialogs;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace geo {

class GeoreferenceDialog : public QDialog {
    Q_OBJECT
public:
    GeoreferenceDialog(const QString& scenery, Dialogs& dialogs, QWidget* parent = nullptr);

    const GeoreferenceForm& form() const { return m_form; }

signals:
    // Written beside the maps.
    void georeferenced(const geo::Georeference& georef);

private:
    void field_edited();
    void from_data_file();
    void accept() override;
    void show_fields();
    void show_form();

    GeoreferenceForm m_form;
    Dialogs& m_dialogs;
    QLineEdit* m_crs = nullptr;
    QLineEdit* m_west = nullptr;
    QLineEdit* m_north = nullptr;
    QLineEdit* m_cell = nullptr;
    QLabel* m_crs_name = nullptr;
    QLabel* m_corners = nullptr;
    QLabel* m_status = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

}  // namespace geo
