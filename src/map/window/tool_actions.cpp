#include "map/window/tool_actions.h"

#include "map/window/tool_icons.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

namespace {

struct ToolEntry {
    ToolKind kind;
    const char* name;  // object name
    const char* text;
    QKeyCombination key;
    const char* tip;
};

constexpr ToolEntry kTools[] = {
    {ToolKind::Pan, "tool_pan", "Pan", Qt::Key_H, "Drag to move the map; a click picks the cell's entry"},
    {ToolKind::Brush, "tool_brush", "Brush", Qt::Key_B, "Drag to paint the current entry; [ and ] change the size"},
    {ToolKind::Rectangle, "tool_rectangle", "Rectangle", Qt::Key_R, "Drag to fill a rectangle with the current entry"},
    {ToolKind::Fill, "tool_fill", "Fill", Qt::Key_F, "Click to flood a region with the current entry"},
    {ToolKind::Pick, "tool_pick", "Pick", Qt::Key_I,
     "Click a cell to make its entry current (Alt+click in any painting tool)"},
    {ToolKind::Select, "tool_select", "Select", Qt::Key_S,
     "Drag to select cells to copy, cut or clear (Shift adds, Ctrl removes); drag the selection to move it"},
    {ToolKind::Eraser, "tool_eraser", "Eraser", Qt::Key_E,
     "Drag to clear cells to the blank entry; [ and ] change the size"},
    {ToolKind::Line, "tool_line", "Line", Qt::Key_L, "Drag to paint a straight line with the brush's size"},
    {ToolKind::Road, "tool_road", "Road", Qt::Key_D,
     "Drag through cells to lay a road whose pieces join by themselves"},
    {ToolKind::Wand, "tool_wand", "Magic Wand", Qt::Key_W,
     "Click to select the region of one value (Shift adds, Ctrl removes)"},
    {ToolKind::SelectSame, "tool_select_same", "Select Same", Qt::SHIFT | Qt::Key_W,
     "Click to select every cell of the map holding that value (Shift adds, Ctrl removes)"},
};

}  // namespace

ToolActions::ToolActions(QWidget* window) : QObject(window) {
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    for (const ToolEntry& t : kTools) {
        auto* a = new QAction(tool_icon(t.kind), QString::fromLatin1(t.text), window);
        a->setObjectName(QString::fromLatin1(t.name));
        a->setShortcut(QKeySequence(t.key));
        a->setToolTip(QStringLiteral("%1 (%2): %3")
                          .arg(QString::fromLatin1(t.text), QKeySequence(t.key).toString(QKeySequence::NativeText),
                               QString::fromLatin1(t.tip)));
        a->setStatusTip(QString::fromLatin1(t.tip));
        a->setCheckable(true);
        m_group->addAction(a);
        window->addAction(a);
        const ToolKind kind = t.kind;
        connect(a, &QAction::triggered, this, [this, kind] {
            if (on_choose) on_choose(kind);
        });
        m_tools[static_cast<std::size_t>(t.kind)] = a;
    }
    action(ToolKind::Pan)->setChecked(true);

    m_smaller = new QAction(QStringLiteral("Smaller Brush"), window);
    m_smaller->setObjectName(QStringLiteral("brush_smaller"));
    m_smaller->setShortcut(QKeySequence(Qt::Key_BracketLeft));
    m_larger = new QAction(QStringLiteral("Larger Brush"), window);
    m_larger->setObjectName(QStringLiteral("brush_larger"));
    m_larger->setShortcut(QKeySequence(Qt::Key_BracketRight));
    for (auto [a, step] : {std::pair{m_smaller, -1}, std::pair{m_larger, 1}}) {
        window->addAction(a);
        connect(a, &QAction::triggered, this, [this, step] {
            if (on_brush_step) on_brush_step(step);
        });
    }

    m_stamp = new QAction(QStringLiteral("Paint With Copied Block"), window);
    m_stamp->setObjectName(QStringLiteral("paint_with_block"));
    m_stamp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    m_stamp->setCheckable(true);
    m_stamp->setStatusTip(
        QStringLiteral("The Brush paints the copied block at each step (Shift: on the block's grid)"));
    window->addAction(m_stamp);
    connect(m_stamp, &QAction::triggered, this, [this](bool on) {
        if (on_stamp) on_stamp(on);
    });
}

void ToolActions::add_to(QMenu* menu, QToolBar* bar) const {
    for (QAction* a : m_tools) {
        menu->addAction(a);
        bar->addAction(a);
    }
    menu->addSeparator();
    menu->addAction(m_smaller);
    menu->addAction(m_larger);
}

void ToolActions::show_chosen(ToolKind kind) { action(kind)->setChecked(true); }
