#pragma once
// The tile editor window "tile_edit": one tile definition shown as a list of
// object names (List1), the eight fields of the selected object (Text1_0 to
// Text1_7) and a top or front drawing (Picture1), with the .def files of one
// folder beside it (File1). Handlers turn events into calls on the
// TileEditModel and bring the widgets up to date from it.
#include "tile/tile_edit_model.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <optional>

class Dialogs;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class SurfaceWidget;

class TileEditWindow : public QMainWindow {
    Q_OBJECT
public:
    TileEditWindow(Dialogs& dialogs, QWidget* owner);

    // With unsaved edits, asks whether to save them first: Yes saves (false
    // when that save is cancelled or fails), No drops them, Cancel gives
    // false. True at once when nothing is unsaved.
    bool confirm_close();

    const TileEditModel& model() const { return m_model; }
    // The folder whose .def files File1 lists.
    const QString& folder() const { return m_folder; }

    // Handlers, named by widget and event.
    void picture1_mouse_down(int button, double x, double y);
    void picture1_mouse_move(int buttons, double x, double y);
    void picture1_mouse_up(int button, double x, double y);
    void list1_click();
    void text1_change(int index);
    void file1_click();
    void file_open_click();
    // True when the definition was written.
    bool file_save_click();
    void file_exit_click();
    void edit_add_click();
    void edit_delete_click();
    void view_top_click();
    void view_front_click();
    void form_resize();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_menus();
    void build_widgets(QWidget* area);
    void apply(TileEditModel::Changes changes);
    void redraw_tile_view();
    void show_folder(const QString& folder);
    QString caption_folder() const;

    Dialogs& m_dialogs;
    TileEditModel m_model;
    QString m_folder;
    // The filter the file dialog keeps from the last save.
    QString m_dialog_filter;
    // Edits the user chose not to save at the last question.
    std::optional<TileDefinition> m_discarded;
    bool m_in_layout = false;

    QWidget* m_area = nullptr;
    SurfaceWidget* m_picture = nullptr;
    QListWidget* m_file_list = nullptr;
    QListWidget* m_object_list = nullptr;
    std::array<QLineEdit*, TileEditModel::kFieldCount> m_fields{};
    std::array<QLabel*, TileEditModel::kFieldCount> m_captions{};
    QAction* m_add = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_top = nullptr;
    QAction* m_front = nullptr;
};
