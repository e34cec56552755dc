#pragma once
// The Rules dock: a thin view of a scenery's rules (LiveScenery). The
// list shows each rule with the cells it made, and turns it on or off (the
// map follows at once, as one undo step). The chosen rule is edited as its
// block of scenery.rules: Preview shows over the object map what the
// edited text would change before Apply writes it and applies the rules.
// Apply Rules applies them to the whole map as one step. Below, the zones:
// with Zone Brush down, Brush, Rectangle, Fill, Line and Road put the
// cells they cover in the chosen zone (or in none), where rules may be
// told not to place, and the zones show over the map.
#include <QWidget>

class Asker;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace rules {

class BlockEditor;
class CellOverlay;
class LiveScenery;

class RulesDock : public QWidget {
    Q_OBJECT
public:
    // All three must outlive the dock.
    RulesDock(LiveScenery& live, CellOverlay& overlay, Asker& asker, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    BlockEditor* editor() const { return m_editor; }
    QListWidget* zones() const { return m_zones; }
    QPushButton* zone_brush() const { return m_brush; }
    QPushButton* apply_button() const { return m_apply_all; }
    QLabel* state() const { return m_state; }
    // The rows, counts and zones made again.
    void refresh();
    // The cells each rule made counted again (while the dock shows).
    void count_cells();

signals:
    // What the overlay shows changed: the object map's view repaints.
    void overlay_changed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rule_chosen();
    void rule_checked(QTreeWidgetItem* item, int column);
    void apply(const QString& text);
    void preview(const QString& text);
    void rename(const QString& name);
    void remove();
    void add_rule();
    void apply_all();
    void zone_brush_toggled(bool on);
    void add_zone();
    void clear_preview();
    // After an edit was written: the rules applied, what changed told.
    void applied(const QString& done);
    int chosen() const;

    LiveScenery& m_live;
    CellOverlay& m_overlay;
    Asker& m_asker;
    QLabel* m_state = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_apply_all = nullptr;
    BlockEditor* m_editor = nullptr;
    QListWidget* m_zones = nullptr;
    QPushButton* m_brush = nullptr;
    QPushButton* m_new_zone = nullptr;
    QTimer* m_recount = nullptr;
    bool m_filling = false;
};

}  // namespace rules
