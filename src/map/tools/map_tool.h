#pragma once
// The one interface of a map window's tools. The window hands the active
// tool the pointer's presses, moves and releases over the view (and its
// leaving), each with the cell under the pointer, the one the status bar
// names; the tool edits the grid through the journal and says what a press
// would change (its preview), which cursor it shows and what the status bar
// says about it. Tools know no widgets: tests drive them directly.
//
// A tool is one file and one line: its file defines the tool and its
// ToolDescriptor (name, key, tooltip, picture, how it is made), and the
// list of tools (tool_list.cpp) names the descriptor. The router, the Tools
// menu and the tool bar are built from that list.
#include "map/model/cell_grid.h"
#include "map/model/cell_selection.h"
#include "map/model/edit_journal.h"
#include "map/model/viewport.h"
#include "map/tools/ink.h"
#include "map/tools/tool_preview.h"
#include "terrain/road_ends.h"

#include <QCoreApplication>
#include <QKeyCombination>
#include <QString>

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

class MapTool;
class PointerRouter;
class QPainter;

// The pointer as a tool sees it.
struct ToolPointer {
    double x = 0;  // view pixels
    double y = 0;
    CellPos cell;  // the cell under the pointer (a press's pick rule)
    // Keys held: Shift adds to a selection or draws a line, Ctrl takes from
    // a selection, Alt copies a moved selection.
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// What the tools work on, owned by the window (or a test).
struct ToolContext {
    ToolContext(const CellGrid& grid, EditJournal& journal, Viewport& view, std::uint8_t current = 0)
        : grid(grid), journal(journal), view(view), current(current) {}

    // Read-only: every change goes through the journal.
    const CellGrid& grid;
    EditJournal& journal;
    Viewport& view;
    // Value of the current palette entry: what painting tools write.
    std::uint8_t current = 0;
    // Makes the palette entry of `value` current (entry 0 when the palette
    // has none); the window's pick.
    std::function<void(int value)> pick;
    // The random brush's entries (Ctrl+click on palette buttons); painting
    // draws from them while they are two or more, else writes `current`.
    PaintSet random_set;
    // Draws the random brush's values.
    std::mt19937 random;
    // The selected cells; while any are, painting changes only them.
    CellSelection selection;
    // The cells the last painting gesture left as they were because they
    // lie outside the selection (the window tells of them, then clears it).
    long long held_back = 0;
    // The road pieces of the palette's tiles, for the Road tool.
    RoadTable roads;
    // While set, Brush, Rectangle, Fill, Line and Road paint this material
    // into both maps instead of `current` (the Eraser and the stamp stay as
    // they are). Owned by whoever set it.
    MaterialInk* material = nullptr;

    // What painting writes now.
    PaintSet paint() const { return random_set.random() ? random_set : PaintSet(current); }
    // A painting gesture begins and ends: the journal's, and the
    // material's when one paints.
    void begin(const QString& name, MaterialInk* with) {
        held_back = 0;
        journal.begin(name);
        if (with) with->begin(name);
    }
    void end(MaterialInk* with) {
        if (with) with->end();
        journal.end();
    }
};

// What a tool tells of itself, for the Tools menu, the tool bar and its
// cursor, and how the router makes it. Each tool's file defines its own.
struct ToolDescriptor {
    const char* object_name;  // of its action: "tool_brush"
    const char* text;         // "Brush", translated in the "MapTool" context
    QKeyCombination key;      // its shortcut
    const char* tip;          // what it does, for its tooltip and status tip
    // Its picture, drawn into a 24 x 24 square (the tool bar, its cursor).
    void (*draw_icon)(QPainter& painter);
    // A new tool working on `context`; `router` holds the tools before it
    // in the list (the Line takes the Brush's size).
    std::unique_ptr<MapTool> (*make)(ToolContext& context, PointerRouter& router);
};

// A tool by its place in the list of tools (tool_list.h). The tools the
// program asks for by name have their names here, checked against the list
// as it compiles; a tool nothing asks for by name needs none.
struct ToolKind {
    int index = 0;
    constexpr ToolKind() = default;
    constexpr explicit ToolKind(int i) : index(i) {}
    bool operator==(const ToolKind&) const = default;
    static const ToolKind Pan, Brush, Rectangle, Fill, Pick, Select, Eraser, Line, Road, Wand, SelectSame;
};
constexpr ToolKind ToolKind::Pan{0};
constexpr ToolKind ToolKind::Brush{1};
constexpr ToolKind ToolKind::Rectangle{2};
constexpr ToolKind ToolKind::Fill{3};
constexpr ToolKind ToolKind::Pick{4};
constexpr ToolKind ToolKind::Select{5};
constexpr ToolKind ToolKind::Eraser{6};
constexpr ToolKind ToolKind::Line{7};
constexpr ToolKind ToolKind::Road{8};
constexpr ToolKind ToolKind::Wand{9};
constexpr ToolKind ToolKind::SelectSame{10};

// The cursor a tool shows: its own (a crosshair beside its picture), or one
// any tool may show while it drags or moves something; the window turns it
// into a real cursor.
struct ToolCursor {
    enum class Shape { own, hand, grabbing, paste, move };
    Shape shape = Shape::own;
    const ToolDescriptor* tool = nullptr;  // whose picture, for its own
    auto operator<=>(const ToolCursor&) const = default;
    static constexpr ToolCursor own(const ToolDescriptor& tool) { return {Shape::own, &tool}; }
    static const ToolCursor Hand, Grabbing, Paste, Move;
};
constexpr ToolCursor ToolCursor::Hand{ToolCursor::Shape::hand};
constexpr ToolCursor ToolCursor::Grabbing{ToolCursor::Shape::grabbing};
constexpr ToolCursor ToolCursor::Paste{ToolCursor::Shape::paste};
constexpr ToolCursor ToolCursor::Move{ToolCursor::Shape::move};

class MapTool {
    // The tools' texts (names, steps, status texts) in the "MapTool"
    // context: MapTool::tr in every tool.
    Q_DECLARE_TR_FUNCTIONS(MapTool)

public:
    explicit MapTool(ToolContext& context) : m_context(context) {}
    virtual ~MapTool() = default;
    MapTool(const MapTool&) = delete;
    MapTool& operator=(const MapTool&) = delete;

    // What the tool tells of itself, and its place in the list of tools.
    virtual const ToolDescriptor& descriptor() const = 0;
    ToolKind kind() const;
    // A left press, a move (button held or not) and the left release.
    virtual void press(const ToolPointer& p) = 0;
    virtual void move(const ToolPointer& p) = 0;
    virtual void release(const ToolPointer& p) = 0;
    // The pointer left the view: no hover preview until it comes back.
    virtual void leave() { m_hovering = false; }
    // Esc: ends whatever runs; a gesture in progress keeps what it did so
    // far.
    virtual void cancel() {}
    // Another tool was chosen: ends a gesture in progress as cancel() does.
    virtual void deactivate() { cancel(); }
    // What a press would change, or what the running gesture will.
    virtual ToolPreview preview() const = 0;
    virtual ToolCursor cursor() const = 0;
    virtual QString status_text() const = 0;
    // Whether a press of this tool paints (Alt+click picks instead).
    virtual bool paints() const { return false; }

protected:
    // Remembers where the pointer hovers; every move passes through here.
    void hover(const ToolPointer& p) {
        m_at = p.cell;
        m_hovering = true;
    }
    // "005": what painting writes, as the palette captions it; a random
    // set names each entry ("009 ×2, 015"); a material by its name.
    QString current_text() const { return m_context.material ? m_context.material->name() : m_context.paint().text(); }
    // An ink of what painting writes now, only into selected cells while a
    // selection exists; `paint` must outlive it. With a `material`, it
    // paints instead of `paint`.
    Ink ink(const PaintSet& paint, MaterialInk* material = nullptr) const {
        return Ink(m_context.journal, paint, m_context.random, &m_context.selection, material, &m_context.held_back);
    }

    ToolContext& m_context;
    CellPos m_at;
    bool m_hovering = false;
};
