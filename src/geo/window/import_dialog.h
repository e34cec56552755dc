#pragma once
// File > Import Geodata…: the data files with their layers and feature
// counts, the bounds on the overview, the mapping as a table to edit, the
// import run with a progress bar and Cancel (nothing written when
// cancelled), its result previewed, and Apply. A thin view of an
// ImportSession.
#include "geo/import_session.h"

#include <QDialog>

class Dialogs;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTreeWidget;

namespace geo {

class BoundsOverview;

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(const QString& scenery, Dialogs& dialogs, QWidget* parent = nullptr);

    ImportSession& session() { return m_session; }

signals:
    // The import was applied: the maps changed.
    void imported();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The overview shows the ground as it is when the dialog shows (the
    // maps an editor holds, ImportSession::hold_maps, set by then).
    void showEvent(QShowEvent* event) override;

private:
    void add_files();
    void remove_file();
    void bounds_edited();
    void files_changed();
    void preview();
    void apply();
    void cancel();
    void running_changed(bool running);
    void progressed(const QString& stage, double done);
    void preview_ready();
    void failed(const QStringList& errors);
    void stopped();
    void show_bounds();
    void update_buttons();

    ImportSession m_session;
    Dialogs& m_dialogs;
    QTreeWidget* m_files = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QCheckBox* m_whole = nullptr;
    QDoubleSpinBox* m_bounds[4] = {};
    BoundsOverview* m_overview = nullptr;
    QComboBox* m_side = nullptr;
    QDoubleSpinBox* m_cell = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_preview = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_preview_button = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_close = nullptr;
};

}  // namespace geo
