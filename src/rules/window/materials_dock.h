#pragma once
// The Materials dock: a thin view of a scenery's materials (LiveScenery).
// Each row shows a material's swatch and tiles and what it lays; choosing
// one makes Brush, Rectangle, Fill, Line and Road of both map windows
// paint it, the first row ("Palette entry") the palette's entry again.
// The chosen material is renamed, edited as its block of scenery.rules,
// or deleted below the list; New adds one. A scenery without a rules file
// shows the materials suggested from its own files, kept in a new
// scenery.rules at the first edit.
#include <QImage>
#include <QWidget>

#include <functional>

class Asker;
class QLabel;
class QListWidget;
class QPushButton;

namespace rules {

class BlockEditor;
class LiveScenery;
struct Material;

class MaterialsDock : public QWidget {
    Q_OBJECT
public:
    // `live` and `asker` must outlive the dock.
    MaterialsDock(LiveScenery& live, Asker& asker, QWidget* parent = nullptr);

    // The pictures of tile `n` and of swatch `n` (null when there is none).
    std::function<QImage(int n)> tile_picture;
    std::function<QImage(int n)> swatch_picture;

    QListWidget* list() const { return m_list; }
    BlockEditor* editor() const { return m_editor; }
    // The rows made again from the materials (their pictures too); while
    // the dock is hidden, as soon as it shows.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void row_chosen(int row);
    void rename(const QString& name);
    void apply(const QString& text);
    void remove();
    void add();
    QImage picture_of(const Material& m) const;
    // The chosen material, or -1.
    int chosen() const;

    LiveScenery& m_live;
    Asker& m_asker;
    QLabel* m_state = nullptr;
    QListWidget* m_list = nullptr;
    BlockEditor* m_editor = nullptr;
    QPushButton* m_new = nullptr;
    bool m_filling = false;
    bool m_stale = true;  // the rows are to be made again when the dock shows
};

// "ground 003 · 009 ×2, 027 on 85 % of cells", "road of 15 pieces on 005".
QString describe_material(const Material& m);

}  // namespace rules
