/*
 * Makes one checkable action for each tool in the tool list, plus the brush size and block
 * actions, and passes their triggers to the std::function callbacks, which may be left unset. The
 * actions belong to the window and are added to it, so their shortcuts do not depend on a menu
 * holding them. Code that changes the tool marks it with show_chosen(), which leaves the callbacks
 * alone.
 */
#include "map/window/tool_actions.h"

#include "map/tools/tool_list.h"
#include "map/window/tool_icons.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

ToolActions::ToolActions(QWidget* window) : QObject(window) {
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    for (const ToolDescriptor* t : tool_list()) {
        const QString text = QCoreApplication::translate("MapTool", t->text);
        const QString tip = QCoreApplication::translate("MapTool", t->tip);
        auto* a = new QAction(tool_icon(*t), text, window);
        a->setObjectName(QString::fromLatin1(t->object_name));
        a->setShortcut(QKeySequence(t->key));
        a->setToolTip(tr("%1 (%2): %3").arg(text, QKeySequence(t->key).toString(QKeySequence::NativeText), tip));
        a->setStatusTip(tip);
        a->setCheckable(true);
        m_group->addAction(a);
        window->addAction(a);
        const ToolKind kind = kind_of(*t);
        // triggered comes from a user's choice or trigger(), not from setChecked(), so
        // show_chosen() does not run on_choose.
        connect(a, &QAction::triggered, this, [this, kind] {
            if (on_choose) on_choose(kind);
        });
        // action() looks a tool up here by kind.index, so the actions must stay in the order those
        // indexes follow.
        m_tools.push_back(a);
    }
    action(ToolKind::Pan)->setChecked(true);

    m_smaller = new QAction(tr("Smaller Brush"), window);
    m_smaller->setObjectName(QStringLiteral("brush_smaller"));
    m_smaller->setShortcut(QKeySequence(Qt::Key_BracketLeft));
    m_larger = new QAction(tr("Larger Brush"), window);
    m_larger->setObjectName(QStringLiteral("brush_larger"));
    m_larger->setShortcut(QKeySequence(Qt::Key_BracketRight));
    for (auto [a, step] : {std::pair{m_smaller, -1}, std::pair{m_larger, 1}}) {
        window->addAction(a);
        // step copied by name: clang 14 cannot capture a structured binding.
        connect(a, &QAction::triggered, this, [this, step = step] {
            if (on_brush_step) on_brush_step(step);
        });
    }

    m_stamp = new QAction(tr("Paint With Copied Block"), window);
    m_stamp->setObjectName(QStringLiteral("paint_with_block"));
    m_stamp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    m_stamp->setCheckable(true);
    m_stamp->setStatusTip(tr("The Brush paints the copied block at each step (Shift: on the block's grid)"));
    window->addAction(m_stamp);
    // `on` is the checked state after the switch.
    connect(m_stamp, &QAction::triggered, this, [this](bool on) {
        if (on_stamp) on_stamp(on);
    });
}

// The block action is left out here; stamp() hands it out for another menu.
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
