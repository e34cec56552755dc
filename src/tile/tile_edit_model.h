#pragma once
// What the tile editor window shows and edits, without any widget: the
// definition, the view, the selected object, the texts of the eight fields,
// the mouse bookkeeping, the file last read or saved and the history of
// edits.
//
// Every operation returns the parts of the window that it changed, so the
// window only mirrors the model. Edits are steps of the history (a
// QUndoStack): a typed field once committed (its keystrokes merge), a drag
// of the selected objects, an Add, a Delete. Undo and Redo tell the window
// what they changed through on_restored.
//
// On the picture (tile_pick.h): a press on an object picks it anywhere on
// its drawn shape or its name, the nearest first; a drag moves it, or all
// the selected objects when it is one of them. A press with Shift (or
// Ctrl) adds an object to the selection or takes it out; on empty space it
// starts a rubber band, whose release adds every object wholly inside it.
// A drag on empty space pans, and the right button zooms.
#include "tile/tile_definition.h"
#include "tile/tile_pick.h"
#include "tile/tile_view.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <QUndoStack>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class TileEditModel {
public:
    // Field 0 is the name, fields 1 to 7 the columns "X pos" ... "Sz".
    static constexpr int kFieldCount = 8;
    // The zoom never takes the visible area below this many tile units.
    static constexpr float kMinSpan = 0.01f;

    // Parts of the window to bring up to date after an operation.
    enum Change : unsigned {
        None = 0,
        Fields = 1,     // the eight field texts
        Selection = 2,  // the selected entry of the object list
        ListEntry = 4,  // the text of the selected entry (its name changed)
        List = 8,       // every entry of the object list
        Drawing = 16,   // the picture and the caption
        Commands = 32,  // Add and Delete enabled or not
    };
    using Changes = unsigned;

    // What one step of the history puts back: the whole table (rows beyond
    // the count included, since Add brings them back) and the selection.
    struct Snapshot {
        TileDefinition definition;
        int selected = -1;
        std::vector<int> selection;
    };

    TileEditModel();
    TileEditModel(const TileEditModel&) = delete;
    TileEditModel& operator=(const TileEditModel&) = delete;

    const TileDefinition& definition() const { return m_def; }
    const TileView& view() const { return m_view; }
    // 0-based entry of the object list, -1 when none: the selected object
    // whose fields show.
    int selected() const { return m_selected; }
    // Every selected object (0-based entries, in order); selected() among
    // them.
    const std::vector<int>& selection() const { return m_selection; }
    // Where the picture draws each selected object, for their handles.
    std::vector<DrawnObject> selected_shapes() const;
    const std::array<QString, kFieldCount>& fields() const { return m_fields; }
    int object_count() const { return m_def.object_count; }
    // A row's name as the list shows it.
    QString list_text(int index) const;

    // The edits since the last read, as undoable steps. Its clean state is
    // the definition as last read or saved.
    QUndoStack& history() { return m_history; }
    const QUndoStack& history() const { return m_history; }
    // Called after Undo or Redo changed the model, with the parts changed.
    std::function<void(Changes)> on_restored;

    // Selects list entry `index` alone (-1: none) and fills the fields from
    // it in field form; with nothing selected the fields are empty.
    // Selecting the selected entry again fills its fields again.
    Changes select(int index);
    // The text of field `index` became `text`. Stored into the selected
    // object: the name as typed, a number when the text reads as one (other
    // texts leave the value as it was). A change is a step of the history;
    // further changes to the same field merge into it until the field is
    // committed. Nothing selected: nothing changes.
    Changes edit_field(int index, const QString& text);
    // The field being typed into was committed (Enter, or it lost the
    // focus): the next keystroke starts a new step.
    void commit_field();

    bool can_add() const { return m_def.object_count < TileDefinition::kMaxObjects; }
    bool can_delete() const { return m_def.object_count > 0; }
    // Appends an object of `kind` at the centre of the view, sized to be
    // seen at the current zoom and named after its kind ("Sphere", then
    // "Sphere2" ...), selected with its fields shown.
    Changes add(TileObjectKind kind);
    // Deletes the selected object, or the first when none is selected. The
    // entry now at the same place stays selected and fills the fields.
    Changes remove();

    Changes set_top_view(bool top);

    // The picture's size in pixels, which picking measures in; the window
    // tells it before every drawing.
    void set_picture_size(QSize size) { m_picture = size; }
    QSize picture_size() const { return m_picture; }

    // Mouse on the picture, in tile units as the last drawing set them up.
    // Buttons are bits: 1 left, 2 right, 4 middle; `extend` is Shift or
    // Ctrl held at the press. A drag of objects is one step of the history,
    // taken when the button is released.
    Changes mouse_down(int buttons, double x, double y, bool extend = false);
    Changes mouse_move(int buttons, double x, double y);
    Changes mouse_up(int buttons, double x, double y);
    // 1-based row picked at (x, y) in the current view (objects_at's
    // first); 0 when none.
    int pick(double x, double y) const;
    // The rubber band being dragged, corner to corner in tile units.
    std::optional<QRectF> rubber_band() const;

    // The file last read or saved (absolute path); empty before any.
    const QString& current_path() const { return m_current_path; }
    // The bytes of that file as read or written.
    const QByteArray& file_bytes() const { return m_file_bytes; }
    // Reads `path`; on error the message naming the file and the reason,
    // and nothing changes. A read starts a new history.
    std::optional<QString> read_file(const QString& path, Changes* changes);
    // As read_file, with `bytes` taken as what the file at `path` holds
    // (the copy of it a recovery file keeps).
    std::optional<QString> read_bytes(const QString& path, const QByteArray& bytes, Changes* changes);
    // Unsaved work brought back after the program died: `definition`
    // becomes the table, as one step ("Restore") of the history.
    Changes restore_definition(const TileDefinition& definition);
    // Writes the definition to `path`; on success it becomes the current
    // file, the history's clean state, and names the file cannot carry read
    // as written. On error the reason, and the target is left as it was.
    // `ownership` (if given) says what of the old file's owner and group
    // could not be kept, empty when all was.
    std::optional<QString> save_file(const QString& path, Changes* changes, QString* ownership = nullptr);
    // Edits since the definition was last read or saved (or undone back to
    // that state).
    bool unsaved() const { return !m_history.isClean(); }

private:
    class Step;

    enum class Drag { none, pan, move, band };

    TileObject* selected_row();
    Snapshot snapshot() const;
    bool is_selected(int entry) const;
    // The selection becomes `entries` (kept in order, each once), the
    // fields showing `current` (-1: none).
    Changes set_selection(const std::vector<int>& entries, int current);
    Changes finish_move();
    Changes finish_band(double x, double y);
    // Puts a step's state back: the history calls it on Undo and Redo.
    void restore(const Snapshot& state);
    // Records the change from `before` to the current state as a step named
    // `text`; field steps (field >= 0) merge with the step before them while
    // the same field of the same row is being typed into.
    void record(const QString& text, Snapshot before, int field = -1);
    QString object_title(int row) const;

    TileDefinition m_def;
    TileView m_view;
    int m_selected = -1;
    std::vector<int> m_selection;
    QSize m_picture{400, 400};
    Drag m_drag = Drag::none;
    bool m_dragged = false;  // the pointer moved since the press
    // The press and the pointer since, for moves and the rubber band.
    double m_grab_x = 0, m_grab_y = 0, m_band_x = 0, m_band_y = 0;
    std::array<QString, kFieldCount> m_fields;
    float m_press_x = 0;
    float m_press_y = 0;
    float m_press_span = 0;
    // The table as it was when the objects being dragged were pressed.
    std::optional<Snapshot> m_drag_start;
    QString m_current_path;
    QByteArray m_file_bytes;
    QUndoStack m_history;
    // Counts commits of the field being typed into: a field step merges
    // only with a step of the same count.
    unsigned m_typing = 0;
};

// The name Add gives a new object of `kind`: the kind's word ("Sphere",
// "Other" ...), followed by the lowest number from 2 that makes it unique
// among the objects of `def` when the word alone is taken.
QByteArray new_object_name(const TileDefinition& def, TileObjectKind kind);
