/*
 * Mirrors a tile model in widgets and carries what the user does back to it. Input from the menus,
 * lists, fields and mouse goes to the model, which answers with the set of parts it changed, and
 * apply brings just those widgets up to date with their signals blocked, so that the writing does
 * not return as new input. Reading a file starts with confirm_close where edits could be lost,
 * then runs through read_file and show_opened; writing goes through save or save_as to save_to. A
 * document opened read-only stops edits in the handlers before the model is called.
 */
#include "tile/tile_edit_window.h"

#include "tile/tile_palette.h"

#include "tile/tile_drawing.h"
#include "tile/tile_edit_layout.h"
#include "tile/tile_pick_handles.h"
#include "ui/dialogs.h"
#include "ui/mnemonics.h"
#include "ui/status_texts.h"
#include "ui/surface_widget.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Only marked for translation here and translated by tr() at each use. The context must stay the
// class name, since that is where the class's tr() looks the text up.
const char* const kSaveFilter = QT_TRANSLATE_NOOP("TileEditWindow", "Def Files ( *.def)|*.def");
const QString kQuestionTitle = QStringLiteral("Groundloom");
const char* const kQuestion = QT_TRANSLATE_NOOP("TileEditWindow", "Do you want to save your work ?");
// The size meant for the central area alone; the constructor adds the heights of the menu bar and
// the status bar.
const QSize kInnerSize(8160 / kTwipsPerPixel, 6690 / kTwipsPerPixel);

// Indexed by the model's field number, as are kFieldKeys, m_fields and m_captions: a change of
// order has to be made in all of them and in the model.
const char* const kCaptions[TileEditModel::kFieldCount] = {
    QT_TRANSLATE_NOOP("TileEditWindow", "Name"),  QT_TRANSLATE_NOOP("TileEditWindow", "X pos"),
    QT_TRANSLATE_NOOP("TileEditWindow", "Y pos"), QT_TRANSLATE_NOOP("TileEditWindow", "Z pos"),
    QT_TRANSLATE_NOOP("TileEditWindow", "S"),     QT_TRANSLATE_NOOP("TileEditWindow", "Sx"),
    QT_TRANSLATE_NOOP("TileEditWindow", "Sy"),    QT_TRANSLATE_NOOP("TileEditWindow", "Sz")};
// Object names of the fields and their captions: "field_x_pos", "caption_x_pos".
const char* const kFieldKeys[TileEditModel::kFieldCount] = {"name", "x_pos", "y_pos", "z_pos", "s", "sx", "sy", "sz"};

// The kinds Edit > Add offers, with their menu texts and object names.
struct AddEntry {
    TileObjectKind kind;
    const char* text;
    const char* name;
};
// build_menus makes one Add command from each row, in this order, so a new kind needs only a row
// here to be offered.
const AddEntry kAddEntries[] = {
    {TileObjectKind::sphere, QT_TRANSLATE_NOOP("TileEditWindow", "Sphere"), "add_sphere"},
    {TileObjectKind::light, QT_TRANSLATE_NOOP("TileEditWindow", "Light"), "add_light"},
    {TileObjectKind::thermal, QT_TRANSLATE_NOOP("TileEditWindow", "Thermal"), "add_thermal"},
    {TileObjectKind::smoke, QT_TRANSLATE_NOOP("TileEditWindow", "Smoke"), "add_smoke"},
    {TileObjectKind::array, QT_TRANSLATE_NOOP("TileEditWindow", "Array"), "add_array"},
    {TileObjectKind::road, QT_TRANSLATE_NOOP("TileEditWindow", "Road"), "add_road"},
    {TileObjectKind::patch, QT_TRANSLATE_NOOP("TileEditWindow", "Patch"), "add_patch"},
    {TileObjectKind::other, QT_TRANSLATE_NOOP("TileEditWindow", "Other"), "add_other"},
};

// Makes the path absolute, from the program's current folder when it is relative, and folds dots
// and doubled slashes: "/tiles/a/../b" gives "/tiles/b". Symbolic links are not resolved.
QString clean_folder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

}  // namespace

// There is no range check: the index must be from 0 to kFieldCount - 1, here and in
// caption_object_name.
QString TileEditWindow::field_object_name(int index) {
    return QStringLiteral("field_") + QString::fromLatin1(kFieldKeys[index]);
}

QString TileEditWindow::caption_object_name(int index) {
    return QStringLiteral("caption_") + QString::fromLatin1(kFieldKeys[index]);
}

TileEditWindow::TileEditWindow(Dialogs& dialogs, QWidget* owner, TileView3DMaker view3d)
    : QMainWindow(owner),
      m_dialogs(dialogs),
      m_view3d_maker(std::move(view3d)),
      m_folder(clean_folder(QDir::currentPath())) {
    setObjectName(QStringLiteral("tile_edit"));
    setWindowTitle(tr("Tile editor"));
    // The lists, fields and captions in the system's colours, readable
    // whatever the desktop's theme.
    m_area = new QWidget(this);
    setCentralWidget(m_area);
    build_widgets(m_area);
    build_menus();
    give_mnemonics(*menuBar());
    setStatusBar(new ElidingStatusBar(this));
    // Installed once the widgets exist, because a resize of the area runs layout_window, which
    // places all of them.
    m_area->installEventFilter(this);

    // Undo and Redo change the model from the history's actions.
    m_model.on_restored = [this](TileEditModel::Changes changes) { apply(changes); };
    connect(&m_doc, &TileDocument::modified_changed, this, &TileEditWindow::setWindowModified);
    connect(&m_doc, &TileDocument::changed_on_disk, this, &TileEditWindow::file_changed_on_disk);
    // While the work is not kept for recovery the status bar says so, and
    // why, until it is kept again.
    m_recovery_stopped = new ElidedLabel(this);
    m_recovery_stopped->setObjectName(QStringLiteral("recovery_stopped"));
    m_recovery_stopped->hide();
    statusBar()->addPermanentWidget(m_recovery_stopped, 1);
    connect(&m_doc, &TileDocument::recovery_stopped_changed, this, [this](bool stopped) {
        m_recovery_stopped->setText(stopped ? m_doc.file().recovery().stop_message() : QString());
        m_recovery_stopped->setVisible(stopped);
    });

    show_folder(m_folder);
    // Needs the lists, fields and menus built above. Drawing is left out, since layout_window
    // draws the picture when the area gets its size.
    apply(TileEditModel::Fields | TileEditModel::List | TileEditModel::Commands);

    resize(kInnerSize.width(), kInnerSize.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    fit_on_screen(*this);
}

void TileEditWindow::build_widgets(QWidget* area) {
    m_view_widget = new SurfaceWidget(tile_colors::background, area);
    m_view_widget->setObjectName(QStringLiteral("view"));
    m_view_widget->surface().set_fore_color(palette().color(QPalette::WindowText));
    m_view_widget->surface().set_persistent(true);
    connect(m_view_widget, &SurfaceWidget::mouse_down, this, &TileEditWindow::view_pressed);
    connect(m_view_widget, &SurfaceWidget::mouse_move, this, &TileEditWindow::view_moved);
    connect(m_view_widget, &SurfaceWidget::mouse_up, this, &TileEditWindow::view_released);
    m_view_widget->paint_over = [this](QPainter& painter) { paint_picks(painter); };
    // A picture resized outside the layout (when first shown) is redrawn
    // at its new size; the layout redraws by itself.
    connect(m_view_widget, &SurfaceWidget::resized, this, [this] {
        // layout_window moves the picture before the other widgets and draws once at its end;
        // without the flag each layout would draw twice.
        if (!m_in_layout) redraw_tile_view();
    });

    m_file_list = new QListWidget(area);
    m_file_list->setObjectName(QStringLiteral("file_list"));
    // A file the list comes to by any means (a click, the arrow keys) is
    // read, or the list goes back to the file the window holds. A press of
    // the mouse leaves the reading to its click, which also reads the open
    // file again.
    connect(m_file_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // The item is null when the list loses its current entry, and then there is nothing to
        // read.
        if (item && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) file_list_clicked();
    });
    connect(m_file_list, &QListWidget::itemClicked, this, &TileEditWindow::file_list_clicked);
    // Activating the entry that is already current changes no current item, so this connection is
    // what reads the file again from the keyboard.
    connect(m_file_list, &QListWidget::itemActivated, this, &TileEditWindow::file_list_clicked);

    m_object_list = new QListWidget(area);
    m_object_list->setObjectName(QStringLiteral("object_list"));
    m_object_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Also fires when code moves the current row, which is why apply blocks the list's signals
    // while it writes.
    connect(m_object_list, &QListWidget::currentRowChanged, this, &TileEditWindow::object_list_clicked);
    // A click on the selected entry fills the fields again.
    connect(m_object_list, &QListWidget::itemClicked, this, &TileEditWindow::object_list_clicked);

    QFont caption_font = font();
    caption_font.setPointSizeF(8.25);
    caption_font.setBold(true);
    for (int i = 0; i < TileEditModel::kFieldCount; ++i) {
        auto* field = new QLineEdit(area);
        field->setObjectName(field_object_name(i));
        // textChanged fires for setText as well as for typing, so code that fills a field has to
        // block its signals or the filling would be taken for an edit.
        connect(field, &QLineEdit::textChanged, this, [this, i] { field_edited(i); });
        // Enter or leaving the field ends its step: the next keystroke
        // starts another.
        connect(field, &QLineEdit::editingFinished, this, [this] { m_model.commit_field(); });
        // Lets eventFilter see the field's keys before the field does, for Undo and Redo.
        field->installEventFilter(this);
        m_fields[static_cast<std::size_t>(i)] = field;

        auto* caption = new QLabel(tr(kCaptions[i]), area);
        caption->setObjectName(caption_object_name(i));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(caption_font);
        m_captions[static_cast<std::size_t>(i)] = caption;
    }
}

void TileEditWindow::build_menus() {
    // Takes handlers that return nothing. save and save_as return whether the tile was written, so
    // they do not fit the pointer type and are connected by hand below.
    auto action = [this](QMenu* menu, const char* name, const QString& text, void (TileEditWindow::*handler)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    QMenu* file = menuBar()->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("file"));
    // setShortcuts with a standard key takes all the bindings the platform has for it, not just
    // the first.
    action(file, "open", tr("Open"), &TileEditWindow::open)->setShortcuts(QKeySequence::Open);
    QAction* save_action = file->addAction(tr("Save"));
    save_action->setObjectName(QStringLiteral("save"));
    save_action->setShortcuts(QKeySequence::Save);
    connect(save_action, &QAction::triggered, this, [this] { save(); });
    QAction* save_as_action = file->addAction(tr("Save As…"));
    save_as_action->setObjectName(QStringLiteral("save_as"));
    save_as_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(save_as_action, &QAction::triggered, this, [this] { save_as(); });
    action(file, "exit", tr("Exit"), &TileEditWindow::exit)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

    QMenu* edit = menuBar()->addMenu(tr("Edit"));
    edit->setObjectName(QStringLiteral("edit"));
    // The stack itself enables this action and adds the name of the step to its text. Triggering
    // it goes straight to the history, and the window learns of the change through on_restored.
    QAction* undo = m_model.history().createUndoAction(this, tr("Undo"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcuts(QKeySequence::Undo);
    edit->addAction(undo);
    QAction* redo = m_model.history().createRedoAction(this, tr("Redo"));
    redo->setObjectName(QStringLiteral("redo"));
    // Both keys are set on every platform. Ctrl+Y is not the standard Redo key everywhere, so
    // eventFilter names it separately; a key added here may need adding there too.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(redo);
    edit->addSeparator();
    m_add = edit->addMenu(tr("Add"));
    m_add->setObjectName(QStringLiteral("add_object"));
    for (const AddEntry& entry : kAddEntries) {
        QAction* a = m_add->addAction(tr(entry.text));
        a->setObjectName(QString::fromLatin1(entry.name));
        connect(a, &QAction::triggered, this, [this, kind = entry.kind] { add_object(kind); });
    }
    m_delete = action(edit, "delete_object", tr("Delete"), &TileEditWindow::delete_object);
    // A field with the focus claims this key to delete a character, and eventFilter lets it do so.
    // The object is deleted only when the focus is elsewhere.
    m_delete->setShortcut(QKeySequence::Delete);

    QMenu* view = menuBar()->addMenu(tr("View"));
    view->setObjectName(QStringLiteral("view"));
    m_top = action(view, "view_top", tr("Top"), &TileEditWindow::show_top);
    m_front = action(view, "view_front", tr("Front"), &TileEditWindow::show_front);
    m_top->setCheckable(true);
    m_front->setCheckable(true);
    m_top->setChecked(true);
    view->addSeparator();
    m_show3d = view->addAction(tr("3D View"));
    m_show3d->setObjectName(QStringLiteral("view_3d"));
    m_show3d->setCheckable(true);
    m_show3d->setShortcut(QKeySequence(Qt::Key_F3));
    if (!m_view3d_maker.available())
        refuse_3d(m_view3d_maker.unavailable.isEmpty() ? tr("There is no 3D view in this program.")
                                                       : m_view3d_maker.unavailable);
    // Connected to toggled rather than triggered, so that unticking from code, as the dock's close
    // box does, reaches show_3d too.
    connect(m_show3d, &QAction::toggled, this, &TileEditWindow::show_3d);
}

// Final for this window: the maker is dropped, and the command stays in the menu, disabled, with
// the reason as its tips. Needs m_show3d and the View menu to exist already.
void TileEditWindow::refuse_3d(const QString& why) {
    m_view3d_maker.make = nullptr;
    m_view3d_maker.unavailable = why;
    // If the command was ticked, this calls show_3d(false) at once. No dock has been kept at that
    // point, so that call does nothing.
    m_show3d->setChecked(false);
    m_show3d->setEnabled(false);
    m_show3d->setStatusTip(why);
    m_show3d->setToolTip(why);
    // Menus show no tool tips unless told to, and the reason would stay hidden. The drawing widget
    // is also named "view", hence the search for a QMenu inside the menu bar.
    if (auto* view = menuBar()->findChild<QMenu*>(QStringLiteral("view"))) view->setToolTipsVisible(true);
}

TileEditWindow::~TileEditWindow() {
    // The view goes before the scene it shows. The history tells of its
    // last change as it goes, and a field loses the focus as the window
    // closes after its document is gone: no one is left to hear them.
    delete m_dock3d;
    m_model.history().disconnect(this);
    for (QLineEdit* field : m_fields) disconnect(field, nullptr, this, nullptr);
}

void TileEditWindow::show_3d(bool on) {
    // When called from code, changing the tick makes toggled run this method again, nested, with
    // the same value. The inner call does the work, and the outer one then finds the dock already
    // made or the command refused.
    if (m_show3d->isChecked() != on) m_show3d->setChecked(on);
    if (!on) {
        if (m_dock3d) m_dock3d->hide();
        return;
    }
    if (!m_view3d_maker.available()) return;
    // Made on the first showing and kept from then on; unticking only hides it.
    if (!m_dock3d) {
        auto* dock = new QDockWidget(tr("3D View"), this);
        QString why_not;
        m_view3d = m_view3d_maker.make(dock, &why_not);
        if (!m_view3d) {
            // There can be none here after all: the command says why.
            delete dock;
            refuse_3d(why_not);
            statusBar()->showMessage(why_not);
            return;
        }
        // Stored only once the view exists, so a null m_dock3d means that none was made.
        m_dock3d = dock;
        m_dock3d->setObjectName(QStringLiteral("dock_3d"));
        m_dock3d->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
        QWidget* shown = m_view3d->widget();
        shown->setMinimumSize(280, 240);
        m_dock3d->setWidget(shown);
        addDockWidget(Qt::RightDockWidgetArea, m_dock3d);
        // Its close box unticks the command.
        connect(m_dock3d, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            // The dock also reports being invisible when the whole window is minimised or hidden.
            // The tick must survive that, or the view would be gone when the window comes back.
            if (!visible && !isMinimized() && isVisible()) m_show3d->setChecked(false);
        });
        // Room for it beside the drawing.
        resize(width() + shown->minimumWidth(), height());
        // Hands the new view the current tile, which redraw_tile_view passes on at each drawing.
        redraw_tile_view();
    }
    m_dock3d->show();
}

// --- bringing the widgets up to date -------------------------------------

void TileEditWindow::apply(TileEditModel::Changes changes) {
    using M = TileEditModel;
    // Read after the model has changed, so the rows below are set from the new state. Parts whose
    // bits are not set keep what they show.
    const int selected = m_model.selected();
    if (changes & (M::List | M::Selection | M::ListEntry)) {
        // Clearing the list or moving its row would otherwise call object_list_clicked, which
        // selects in the model and comes back here.
        const QSignalBlocker block(m_object_list);
        // Refilling loses the current row, so List alone is enough to have the selection set again
        // below.
        if (changes & M::List) {
            m_object_list->clear();
            for (int i = 0; i < m_model.object_count(); ++i) m_object_list->addItem(m_model.list_text(i));
        } else if ((changes & M::ListEntry) && selected >= 0) {
            if (QListWidgetItem* item = m_object_list->item(selected)) item->setText(m_model.list_text(selected));
        }
        if (selected >= 0) {
            m_object_list->setCurrentRow(selected);
        } else {
            m_object_list->clearSelection();
            // The highlight and the current item are separate in Qt: after clearSelection alone,
            // currentRow() would still give the old entry.
            m_object_list->setCurrentItem(nullptr);
        }
    }
    if (changes & M::Fields) {
        for (int i = 0; i < M::kFieldCount; ++i) {
            QLineEdit* field = m_fields[static_cast<std::size_t>(i)];
            const QString& text = m_model.fields()[static_cast<std::size_t>(i)];
            // Typing comes back here through field_edited. Setting the same text again would throw
            // the cursor to the end of the field in the middle of a word.
            if (field->text() == text) continue;
            const QSignalBlocker block(field);
            field->setText(text);
        }
    }
    // Commands stands for the read-only state too, fields included, so it has to be passed
    // whenever the document may have changed between read-only and writable.
    if (changes & M::Commands) {
        m_add->menuAction()->setEnabled(m_model.can_add() && !m_doc.read_only());
        for (QAction* a : m_add->actions()) a->setEnabled(m_model.can_add() && !m_doc.read_only());
        m_delete->setEnabled(m_model.can_delete() && !m_doc.read_only());
        for (QLineEdit* field : m_fields) field->setReadOnly(m_doc.read_only());
    }
    if (changes & M::Drawing) redraw_tile_view();
}

// The list can show a folder other than that of the open file, since Open moves only the list. The
// file's own folder wins; m_folder serves when there is no file.
QString TileEditWindow::caption_folder() const {
    const QString& path = m_model.current_path();
    return path.isEmpty() ? m_folder : QFileInfo(path).absolutePath();
}

void TileEditWindow::redraw_tile_view() {
    // The widget hears of the finished picture once, not of every line,
    // dot and name drawn into it.
    DrawingSurface& surface = m_view_widget->surface();
    std::function<void()> notify = std::exchange(surface.on_changed, nullptr);
    // Told before the drawing, as picking measures in pixels of the picture the user sees.
    m_model.set_picture_size(surface.size());
    ::redraw_tile_view(surface, m_model.definition(), m_model.view(), m_model.selection());
    surface.on_changed = std::move(notify);
    if (surface.on_changed) surface.on_changed();
    // "[*]": the caption marks edits since the last read or save.
    // Restored work with no file says so, and where it goes.
    if (m_model.current_path().isEmpty() && !m_doc.name().isEmpty())
        setWindowTitle(tr("Restored %1 (no file: Save As… writes it)").arg(m_doc.name()) + QStringLiteral("[*]"));
    else
        setWindowTitle(tile_caption(caption_folder(), QFileInfo(m_model.current_path()).fileName()) +
                       (m_doc.read_only() ? tr(" (read-only)") : QString()) + QStringLiteral("[*]"));
    // Qt puts the modified mark where the title has "[*]", so both titles above must keep that
    // placeholder.
    setWindowModified(m_model.unsaved());
    // Sent at each redraw, even when the caption came out the same.
    emit caption_changed();
    // Also done while the dock is hidden, so the view is up to date when it is shown again.
    if (m_view3d) m_view3d->show_tile(m_model.definition(), m_model.selected());
    describe_drawing();
}

void TileEditWindow::describe_drawing() {
    // What a screen reader tells of the drawing: whose it is, what it holds
    // and which object is selected.
    const QString file = QFileInfo(m_model.current_path()).fileName();
    const QString name = file.isEmpty() ? tr("Drawing of a new tile") : tr("Drawing of %1").arg(file);
    QString description = describe_objects(m_model.definition());
    // Entries count from 0 and rows from 1: entry 2 is read as row(3) and told as object 3.
    if (const int selected = m_model.selected(); selected >= 0)
        description = tr("%1; object %2 selected: %3")
                          .arg(description)
                          .arg(selected + 1)
                          .arg(QString::fromLatin1(m_model.definition().row(selected + 1).name));
    // Compared first, so that a redraw which changes neither text, such as a pan, sets nothing a
    // screen reader would be told of.
    if (m_view_widget->accessibleName() != name) m_view_widget->setAccessibleName(name);
    if (m_view_widget->accessibleDescription() != description) m_view_widget->setAccessibleDescription(description);
}

void TileEditWindow::show_folder(const QString& folder) {
    m_folder = clean_folder(folder);
    // Hidden files are listed too, and the pattern ignores case, so "HILL.DEF" appears as well.
    const QStringList names =
        QDir(m_folder).entryList({QStringLiteral("*.def")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    const QSignalBlocker block(m_file_list);
    m_file_list->clear();
    m_file_list->addItems(names);
    // No entry is current afterwards: callers that want the file marked call select_listed_file
    // next.
    m_file_list->setCurrentItem(nullptr);
}

// --- layout ----------------------------------------------------------------

bool TileEditWindow::eventFilter(QObject* watched, QEvent* event) {
    // Does not return here, so the area still handles its own resize.
    if (watched == m_area && event->type() == QEvent::Resize) layout_window();
    // The window's Undo and Redo keys reach the history even from a field,
    // whose own undo would only take back letters.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
            // Qt asks the focused widget through this event whether it wants the key for itself. A
            // line edit would accept; ignoring the event and keeping it from the field lets the
            // key act as the window's shortcut.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TileEditWindow::layout_window() {
    // A minimised window has no useful size to lay out for; the widgets keep their places.
    if (isMinimized()) return;
    const TileEditLayout l = tile_edit_layout_for_inner(m_area->size());
    m_in_layout = true;
    m_view_widget->setGeometry(l.picture);
    m_file_list->setGeometry(l.file_list);
    m_object_list->setGeometry(l.object_list);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i]->setGeometry(l.fields[i]);
        m_captions[i]->setGeometry(l.captions[i]);
    }
    m_in_layout = false;
    redraw_tile_view();
}

// --- mouse on the picture -------------------------------------------------

// A read-only tile's objects are not dragged.
void TileEditWindow::view_pressed(int button, double x, double y) {
    // Read at the press only: the model gets Shift or Ctrl with mouse_down and not with the moves.
    // With a read-only tile no press, move or release reaches the model, while the object list
    // still selects.
    const bool extend = m_view_widget->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (!m_doc.read_only()) apply(m_model.mouse_down(button, x, y, extend));
}

void TileEditWindow::paint_picks(QPainter& painter) const {
    draw_pick_handles(painter, m_model, palette().color(QPalette::Highlight));
}

void TileEditWindow::view_moved(int buttons, double x, double y) {
    if (!m_doc.read_only()) apply(m_model.mouse_move(buttons, x, y));
}

void TileEditWindow::view_released(int button, double x, double y) {
    if (!m_doc.read_only()) apply(m_model.mouse_up(button, x, y));
}

// --- object list and fields -----------------------------------------------

void TileEditWindow::object_list_clicked() { apply(m_model.select(m_object_list->currentRow())); }

void TileEditWindow::field_edited(int index) {
    // Runs for each change of the text: typing 12.5 arrives as "1", "12", "12." and "12.5", and
    // the model merges these into one step until commit_field.
    if (index < 0 || index >= TileEditModel::kFieldCount || m_doc.read_only()) return;
    apply(m_model.edit_field(index, m_fields[static_cast<std::size_t>(index)]->text()));
}

// --- commands --------------------------------------------------------------

void TileEditWindow::add_object(TileObjectKind kind) {
    if (!m_doc.read_only()) apply(m_model.add(kind));
}

void TileEditWindow::delete_object() {
    if (!m_doc.read_only()) apply(m_model.remove());
}

void TileEditWindow::show_top() {
    // Both ticks are set by hand, as the two actions share no group. Choosing the view already
    // shown unticks its own command first, and this ticks it again.
    m_front->setChecked(false);
    m_top->setChecked(true);
    apply(m_model.set_top_view(true));
}

void TileEditWindow::show_front() {
    m_front->setChecked(true);
    m_top->setChecked(false);
    apply(m_model.set_top_view(false));
}

void TileEditWindow::open() {
    FileDialogSpec spec;
    spec.kind = FileDialogSpec::Kind::Open;
    // save_as leaves its filter in m_dialog_filter, so an Open after it comes up with the same
    // one.
    spec.filter = m_dialog_filter;
    spec.file_name = QStringLiteral("*.def");
    spec.directory = m_folder;
    const std::optional<QString> chosen = m_dialogs.choose_file(this, spec);
    if (!chosen) return;
    // Only the folder of the chosen file is used: the list moves there, and the window keeps its
    // tile until an entry is picked. A relative name counts from the folder shown so far.
    show_folder(QFileInfo(QDir(m_folder).absoluteFilePath(*chosen)).absolutePath());
}

void TileEditWindow::file_list_clicked() {
    const QListWidgetItem* item = m_file_list->currentItem();
    if (!item) return;
    // The file is the one the list shows, in the list's own folder. A click
    // on the open file reads it again, so changes made on disk show.
    const QString path = QDir(m_folder).absoluteFilePath(item->text());
    // The path is already worked out at this point. A Yes in confirm_close saves and refills the
    // list, which deletes the item it came from.
    statusBar()->clearMessage();
    // A cancelled question or a file that does not read leaves the list
    // showing the file the window holds.
    if (!confirm_close() || !read_file(path)) select_listed_file(QFileInfo(m_model.current_path()).fileName());
}

bool TileEditWindow::open_file(const QString& path) {
    statusBar()->clearMessage();
    // Asked before the list moves, so a Cancel leaves both the list and the tile. Marking the
    // entry below sends no signal, hence the read that follows.
    if (!confirm_close()) return false;
    const QFileInfo info(path);
    show_folder(info.absolutePath());
    select_listed_file(info.fileName());
    return read_file(info.absoluteFilePath());
}

// Does not ask about unsaved edits: the callers ask first, or call it only when there are none.
bool TileEditWindow::read_file(const QString& path) {
    DialogAsker asker(m_dialogs, this);
    const TileDocument::Opened opened = m_doc.open(path, asker, kQuestionTitle);
    if (!opened.ok) {
        tell_not_opened(opened);
        return false;
    }
    show_opened(opened.changes);
    if (!m_doc.read_only()) offer_recoveries();
    return true;
}

void TileEditWindow::tell_not_opened(const TileDocument::Opened& opened) {
    statusBar()->showMessage(opened.error.isEmpty() ? tr("Not opened: %1").arg(opened.refusal) : opened.error);
}

void TileEditWindow::show_opened(TileEditModel::Changes changes) {
    // A read starts a new history, whose index can reach the old number again: with work dropped
    // at index 3, three edits to the new tile would also stand at 3, and closeEvent would drop
    // them unasked.
    m_discarded_at.reset();
    // Who holds the file, or why no lock could be had, and what was found
    // in the lock's place.
    const QString lock = m_doc.file().lock_text();
    if (m_doc.read_only())
        statusBar()->showMessage(lock + QLatin1Char(' ') + tr("Save As… writes a copy."));
    else if (!lock.isEmpty())
        statusBar()->showMessage(lock);
    // Added whatever the model reports, since read-only belongs to the document: it decides which
    // commands are enabled and shows in the caption.
    apply(changes | TileEditModel::Commands | TileEditModel::Drawing);
}

void TileEditWindow::file_changed_on_disk() {
    const QString& path = m_model.current_path();
    if (path.isEmpty()) return;
    const QString name = QFileInfo(path).fileName();
    // Unsaved edits are never replaced from here; only a tile without them is read again, at once
    // and without a question.
    if (m_model.unsaved()) {
        statusBar()->showMessage(tr("%1 was changed by another program; Save will ask before replacing it").arg(name));
        return;
    }
    if (read_file(path)) statusBar()->showMessage(tr("%1 was changed by another program: read again").arg(name));
}

void TileEditWindow::select_listed_file(const QString& file_name) {
    const QList<QListWidgetItem*> items = m_file_list->findItems(file_name, Qt::MatchExactly);
    // Marking the entry must not read the file. A name that is not in the list leaves the current
    // entry as it is.
    const QSignalBlocker block(m_file_list);
    if (!items.isEmpty()) m_file_list->setCurrentItem(items.first());
}

// True only when the tile was written, here or through Save As. confirm_close relies on that
// before it lets the tile go.
bool TileEditWindow::save() {
    const QString path = m_model.current_path();
    if (path.isEmpty()) return save_as();
    if (m_doc.read_only()) {
        const QString text = tr("%1 is open read-only here: it was not replaced.").arg(QFileInfo(path).fileName());
        statusBar()->showMessage(text);
        const int chosen = m_dialogs.ask(
            this,
            Question{kQuestionTitle, text, tr("Save the tile under another name?"), {tr("Save As…"), tr("Cancel")}});
        // Answers are positions in the list of buttons: 0 is Save As, and any other ends without
        // saving.
        return chosen == 0 && save_as();
    }
    // A file another program changed is replaced only when the user says
    // so; one that is gone loses nothing by being written again.
    if (m_doc.check_save() == DocumentFile::SaveCheck::changed_on_disk) {
        const QString name = QFileInfo(path).fileName();
        const int chosen =
            m_dialogs.ask(this, Question{kQuestionTitle,
                                         tr("%1 was changed by another program since it was read.").arg(name),
                                         tr("Overwrite replaces it with the tile shown here."),
                                         {tr("Overwrite"), tr("Save As…"), tr("Cancel")}});
        if (chosen == 1) return save_as();
        // 0 is Overwrite and falls through to save_to; whatever is neither 0 nor 1 counts as
        // Cancel.
        if (chosen != 0) {
            statusBar()->showMessage(tr("Not saved: %1 was changed by another program").arg(name));
            return false;
        }
    }
    return save_to(path);
}

bool TileEditWindow::save_as() {
    const QString& current = m_model.current_path();
    const QString directory = caption_folder();
    FileDialogSpec spec;
    spec.kind = FileDialogSpec::Kind::Save;
    spec.filter = tr(kSaveFilter);
    spec.file_name = QFileInfo(current).fileName();
    spec.directory = directory;
    m_dialog_filter = tr(kSaveFilter);
    const std::optional<QString> chosen = m_dialogs.choose_file(this, spec);
    if (!chosen || chosen->isEmpty()) return false;
    // A bare name goes into the folder the dialog was opened on; an absolute path is taken as it
    // is.
    return save_to(QDir(directory).absoluteFilePath(*chosen));
}

bool TileEditWindow::save_to(const QString& path) {
    TileEditModel::Changes changes = TileEditModel::None;
    const DocumentFile::Saved saved = m_doc.save_to(path, &changes);
    if (!saved.ok) {
        // Another file was to become the window's: it is another window's.
        statusBar()->showMessage(
            saved.holder.isEmpty()
                ? tr("Could not save %1: %2").arg(QDir::toNativeSeparators(path), saved.error)
                : tr("Could not save %1: it is open in %2").arg(QDir::toNativeSeparators(path), saved.holder));
        // Leaves the lists, fields and caption alone, and tells confirm_close that the edits are
        // still unsaved.
        return false;
    }
    m_discarded_at.reset();
    // Saved, but the old file's owner or group could not be kept.
    if (saved.ownership.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(saved.ownership);
    apply(changes | TileEditModel::Commands);
    emit tile_saved(m_model.current_path());
    // The list shows where the file went, with the file selected.
    const QFileInfo written(path);
    // Lists the folder afresh, so that a file just created is there to be marked.
    show_folder(written.absolutePath());
    select_listed_file(written.fileName());
    return true;
}

// An owner that sets on_exit takes over the command. Without one the window only closes itself,
// and closeEvent asks about unsaved edits.
void TileEditWindow::exit() {
    if (on_exit)
        on_exit();
    else
        close();
}

// --- closing ---------------------------------------------------------------

bool TileEditWindow::confirm_close() {
    if (!m_model.unsaved()) return true;
    switch (m_dialogs.ask_save(this, kQuestionTitle, tr(kQuestion))) {
        case Dialogs::Answer::Yes:
            // A save that fails or is cancelled counts as not confirmed, so the caller does not go
            // on to lose the edits.
            return save();
        case Dialogs::Answer::No:
            // The edits are still in the model, which stays unsaved. Remembering the index lets
            // closeEvent skip its question only while nothing has moved: dropped at 3, one more
            // edit makes it 4 and the question comes again.
            m_discarded_at = m_model.history().index();
            return true;
        case Dialogs::Answer::Cancel:
            break;
    }
    return false;
}

void TileEditWindow::closeEvent(QCloseEvent* event) {
    // Edits the user already chose to drop are not asked about twice (the
    // program's Exit asks first, then closes every window).
    const bool dropped = m_discarded_at && *m_discarded_at == m_model.history().index();
    if (dropped || confirm_close()) {
        // Saved or dropped: nothing is left to recover, and the file is
        // free for other windows.
        m_doc.close();
        event->accept();
    } else {
        // The window stays open, and so does its document with its recovery and its lock.
        event->ignore();
    }
}
