#pragma once
// File > New Scenery… and File > New Map…: where the new maps go, their
// side (a power of two from 4 to 1024) and the value their cells start
// with. A new scenery is a folder (made when it is not there) with an
// obj.bmp and a texture.bmp beside it; a new map is one file. The dialog
// stays open, saying why, while what it would write cannot be written.
#include "map/file/new_map.h"

#include <QDialog>

#include <functional>

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class NewMapDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { scenery, map };

    // For a new map, `file_name` is the name it starts with ("obj.bmp").
    NewMapDialog(Kind kind, Dialogs& dialogs, const QString& folder, const QString& file_name, QWidget* parent);

    Kind kind() const { return m_kind; }
    // The files the dialog's fields name, in the order they are written.
    std::vector<NewMap> maps() const;
    QString folder() const;

    // Writes the maps; an empty text when they are written, else why not.
    std::function<QString(const std::vector<NewMap>& maps)> on_write;

    void accept() override;

private:
    void browse_clicked();

    Kind m_kind;
    Dialogs& m_dialogs;
    QLineEdit* m_folder = nullptr;
    QLineEdit* m_file = nullptr;  // a new map's name
    QComboBox* m_side = nullptr;
    QSpinBox* m_fill = nullptr;
    QSpinBox* m_texture_fill = nullptr;  // a new scenery's texture map
    QLabel* m_problem = nullptr;
};
