#pragma once
// What the tile editor window shows and edits, without any widget: the
// definition, the view, the selected object, the texts of the eight fields,
// the mouse bookkeeping and the file last read or saved.
//
// Every operation returns the parts of the window that it changed, so the
// window only mirrors the model. Where a user's action would make the window
// refill its fields one by one (each refill storing the shown text back into
// the object), the model does the same in one step: selecting an object
// leaves its numbers as its field texts give them (7 significant digits).
#include "tile/tile_definition.h"
#include "tile/tile_view.h"

#include <QString>

#include <array>
#include <optional>

class TileEditModel {
public:
    // Field 0 is the name, fields 1 to 7 the columns "X pos" ... "Sz".
    static constexpr int kFieldCount = 8;
    // The zoom never takes the visible area below this many tile units.
    static constexpr float kMinSpan = 0.01f;

    // Parts of the window to bring up to date after an operation.
    enum Change : unsigned {
        None = 0,
        Fields = 1,      // the eight field texts
        Selection = 2,   // the selected entry of the object list
        ListEntry = 4,   // the text of the selected entry (its name changed)
        List = 8,        // every entry of the object list
        Drawing = 16,    // the picture and the caption
        Commands = 32,   // Add and Delete enabled or not
    };
    using Changes = unsigned;

    const TileDefinition& definition() const { return m_def; }
    const TileView& view() const { return m_view; }
    // 0-based entry of the object list, -1 when none.
    int selected() const { return m_selected; }
    const std::array<QString, kFieldCount>& fields() const { return m_fields; }
    int object_count() const { return m_def.object_count; }
    // A row's name as the list shows it.
    QString list_text(int index) const;

    // Selects list entry `index` (-1: none) and fills the fields from it in
    // field form; the numbers are stored back as the texts give them. With
    // nothing selected the fields are empty.
    Changes select(int index);
    // The text of field `index` became `text`. Stored into the selected
    // object: the name as typed, a number when the text reads as one (other
    // texts leave the value as it was). Nothing selected: nothing changes.
    Changes edit_field(int index, const QString& text);

    bool can_add() const { return m_def.object_count < TileDefinition::kMaxObjects; }
    bool can_delete() const { return m_def.object_count > 0; }
    // Appends a new, empty object (empty name, numbers 0).
    Changes add();
    // Deletes the selected object, or the first when none is selected. The
    // entry now at the same place stays selected and fills the fields.
    Changes remove();

    Changes set_top_view(bool top);

    // Mouse on the picture, in tile units as the last drawing set them up.
    // Buttons are bits: 1 left, 2 right, 4 middle.
    Changes mouse_down(int buttons, double x, double y);
    Changes mouse_move(int buttons, double x, double y);
    Changes mouse_up(int buttons, double x, double y);
    // 1-based row under (x, y) in the current view: the first whose
    // position lies strictly inside the pick square 0.04 x span wide; 0 when
    // none.
    int pick(float x, float y) const;

    // The file last read or saved (absolute path); empty before any.
    const QString& current_path() const { return m_current_path; }
    // Reads `path`; on error the message naming the file and the reason,
    // and nothing changes.
    std::optional<QString> read_file(const QString& path, Changes* changes);
    // Writes the definition to `path`; on success it becomes the current
    // file, and names the file cannot carry read as written. On error the
    // reason, and the target is left as it was.
    std::optional<QString> save_file(const QString& path, Changes* changes);
    // The definition differs from what was last read or saved.
    bool unsaved() const;

private:
    TileObject* selected_row();

    TileDefinition m_def;
    TileDefinition m_saved;  // as last read or saved
    TileView m_view;
    int m_selected = -1;
    std::array<QString, kFieldCount> m_fields;
    float m_press_x = 0;
    float m_press_y = 0;
    float m_press_span = 0;
    QString m_current_path;
};

// Same object count and the same objects (rows beyond the count are not
// part of a definition's content).
bool same_objects(const TileDefinition& a, const TileDefinition& b);
