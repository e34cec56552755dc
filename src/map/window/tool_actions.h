#pragma once
// The Tools menu and tool bar of a map window: one checkable action per
// tool of the list of tools (tool_list.h), from its descriptor's name,
// icon, shortcut key and tip; the brush size keys, and the Edit menu's
// Paint With Copied Block.
#include "map/tools/map_tool.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class QWidget;

class ToolActions : public QObject {
    Q_OBJECT
public:
    // Actions owned by `window`, where their shortcuts work.
    explicit ToolActions(QWidget* window);

    // Fills `menu` (the Tools menu) and `bar`.
    void add_to(QMenu* menu, QToolBar* bar) const;
    QAction* action(ToolKind kind) const { return m_tools[static_cast<std::size_t>(kind.index)]; }
    // Edit > Paint With Copied Block (Ctrl+B), checkable.
    QAction* stamp() const { return m_stamp; }
    // Checks the action of `kind` without running on_choose.
    void show_chosen(ToolKind kind);

    // A tool's action was triggered.
    std::function<void(ToolKind kind)> on_choose;
    // The brush size keys: -1 smaller, +1 larger.
    std::function<void(int step)> on_brush_step;
    // Paint With Copied Block was switched on or off.
    std::function<void(bool on)> on_stamp;

private:
    std::vector<QAction*> m_tools;
    QActionGroup* m_group = nullptr;
    QAction* m_smaller = nullptr;
    QAction* m_larger = nullptr;
    QAction* m_stamp = nullptr;
};
