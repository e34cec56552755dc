// Every window shows only translated texts: each is made under the
// pseudo-translation, with a small scenery loaded and its docks and parts
// shown, and walked for any visible text that did not pass through tr().
// Under the German catalogue the scenery window's menus are German.
#include "support/pseudo_translation.h"

#include "app/new_map_dialog.h"
#include "app/scenery_editor.h"
#include "app/scenery_window.h"
#include "geo/window/georeference_dialog.h"
#include "geo/window/import_dialog.h"
#include "map/model/viewport.h"
#include "merge/window/conflicts_dock.h"
#include "recovery/recovery_store.h"
#include "support/map_window_fixture.h"
#include "tile/tile_edit_window.h"
#include "ui/warning_bar.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// A scenery of two 8-cell maps, three tiles and one swatch.
void write_scenery(const QTemporaryDir& dir) {
    ASSERT_TRUE(write_bytes(dir.filePath(QStringLiteral("obj.bmp")), square_map(8, [](int c, int) { return c % 3; })));
    ASSERT_TRUE(write_bytes(dir.filePath(QStringLiteral("texture.bmp")),
                            square_map(8, [](int c, int r) { return (c + r) % 2; })));
    for (const char* name : {"p001.def", "p002.def"}) ASSERT_TRUE(write_tile(dir.filePath(QString::fromLatin1(name))));
    QImage swatch(8, 8, QImage::Format_RGB32);
    swatch.fill(Qt::darkGreen);
    ASSERT_TRUE(swatch.save(dir.filePath(QStringLiteral("txt001.bmp")), "BMP"));
}

// What the windows show that is no text of theirs: file names and paths,
// the program's own name.
QList<QRegularExpression> allowed() {
    return {QRegularExpression(QStringLiteral("(?<![\\w.])/[^\\s,()]+")),  // a path
            QRegularExpression(QStringLiteral("\\b(obj|texture|txt\\d{3})\\.bmp\\b")),
            QRegularExpression(QStringLiteral("\\bp\\d{3}(\\.def)?\\b")),
            QRegularExpression(QStringLiteral("\\btxt\\d{3}\\b")),
            QRegularExpression(QStringLiteral("\\bSphere\\b")),  // the tile's object, named in its file
            QRegularExpression(QStringLiteral("\\bGroundloom\\b"))};
}

// A window and what keeps it going.
struct Shown {
    std::shared_ptr<void> keep;
    QWidget* window = nullptr;
};

// The scenery window with both maps side by side and every dock shown.
Shown scenery_window(FakeDialogs& dialogs, const QTemporaryDir& dir) {
    auto editor = std::make_shared<SceneryEditor>(dialogs);
    editor->show();
    EXPECT_TRUE(editor->map_window().load_map(dir.filePath(QStringLiteral("obj.bmp"))));
    SceneryWindow& window = editor->window();
    window.findChild<QAction*>(QStringLiteral("side_by_side"))->setChecked(true);
    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
        if (dock->toggleViewAction()->isEnabled() && !dock->isVisible()) dock->toggleViewAction()->trigger();
    return {editor, &window};
}

// The scenery window at a start without a map: its hints.
Shown empty_scenery_window(FakeDialogs& dialogs, const QTemporaryDir&) {
    auto editor = std::make_shared<SceneryEditor>(dialogs);
    editor->show();
    return {editor, &editor->window()};
}

// Drops palette entry 1 on cell (0, 0) of `view`: unsaved work.
void edit(MapWindow& view) {
    std::unique_ptr<QMimeData> mime(view.palette_mime(1));
    const QRectF cell(cells_on_view(QRect(0, 0, 1, 1), view.viewport()));
    view.view_dropped(mime.get(), cell.center().x(), cell.center().y());
    ASSERT_TRUE(view.journal().unsaved());
}

// The scenery window whose object map another program changed under
// unsaved work: the warning bar with its actions.
Shown scenery_window_warned(FakeDialogs& dialogs, const QTemporaryDir& dir) {
    Shown shown = scenery_window(dialogs, dir);
    auto& editor = *std::static_pointer_cast<SceneryEditor>(shown.keep);
    edit(editor.map_window());
    EXPECT_TRUE(write_bytes(dir.filePath(QStringLiteral("obj.bmp")), square_map(8, [](int, int) { return 2; })));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return editor.map_window().warning_bar()->has_topic(QStringLiteral("map_file")); }, 10000));
    return shown;
}

// The scenery window with the object map's list of unused palette entries
// and the menu of a palette entry that cells use.
Shown unused_entries(FakeDialogs& dialogs, const QTemporaryDir& dir) {
    Shown shown = scenery_window(dialogs, dir);
    MapWindow& objects = std::static_pointer_cast<SceneryEditor>(shown.keep)->map_window();
    objects.palette_entry_menu(1);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(objects.palette_menu()));
    objects.show_unused_entries();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(objects.unused_dialog()));
    return shown;  // both are the map view's own: walked with the window
}

Shown tile_editor(FakeDialogs& dialogs, const QTemporaryDir& dir) {
    auto window = std::make_shared<TileEditWindow>(dialogs, nullptr);
    window->show();
    window->show_folder(dir.path());
    EXPECT_TRUE(window->open_file(dir.filePath(QStringLiteral("p001.def"))));
    return {window, window.get()};
}

// The Conflicts dock over a bare map with two conflicting regions.
Shown conflicts_dock(FakeDialogs&, const QTemporaryDir&) {
    struct Review {
        CellGrid grid;
        EditJournal journal{grid};
        MapConflicts conflicts;
        std::unique_ptr<ConflictReview> review;
        QMainWindow window;
    };
    auto r = std::make_shared<Review>();
    r->grid.side = r->grid.width = r->grid.height = 16;
    r->conflicts.width = r->conflicts.height = 16;
    r->conflicts.runs = {{{1, 2, 2}, "\1\1", "\2\2", "\3\3"}, {{5, 9, 1}, "\0", "\7", "\x08"}};
    r->review = std::make_unique<ConflictReview>(r->conflicts, r->journal);
    r->window.addDockWidget(Qt::RightDockWidgetArea, new ConflictsDock(*r->review, &r->window));
    r->window.show();
    return {r, &r->window};
}

template <typename Dialog, typename... Args>
Shown dialog(Args&&... args) {
    auto d = std::make_shared<Dialog>(std::forward<Args>(args)...);
    d->show();
    return {d, d.get()};
}

TEST(WindowTexts, EveryWindowShowsOnlyTranslatedTexts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    write_scenery(dir);
    const struct {
        const char* name;
        std::function<Shown(FakeDialogs&, const QTemporaryDir&)> make;
        QString shows_as_is = {};  // what the window takes from elsewhere, whole
    } windows[] = {
        {"the scenery window with its docks", scenery_window},
        {"the scenery window before a map is loaded", empty_scenery_window},
        {"the scenery window warning of a map changed on disk", scenery_window_warned},
        {"Unused Tiles and a palette entry's menu", unused_entries},
        {"the tile editor", tile_editor},
        {"New Scenery",
         [](FakeDialogs& d, const QTemporaryDir& dir) {
             return dialog<NewMapDialog>(NewMapDialog::Kind::scenery, d, dir.path(), QString(), nullptr);
         }},
        {"New Map",
         [](FakeDialogs& d, const QTemporaryDir& dir) {
             return dialog<NewMapDialog>(NewMapDialog::Kind::map, d, dir.path(), QStringLiteral("obj.bmp"), nullptr);
         }},
        // The coordinate system's name, as PROJ gives it.
        {"Georeference",
         [](FakeDialogs& d, const QTemporaryDir& dir) { return dialog<geo::GeoreferenceDialog>(dir.path(), d); },
         QStringLiteral("WGS 84 / UTM zone \\d+N")},
        // The land-cover classes, keywords of the mapping file.
        {"the Conflicts dock", conflicts_dock},
        {"Import", [](FakeDialogs& d, const QTemporaryDir& dir) { return dialog<geo::ImportDialog>(dir.path(), d); },
         QStringLiteral("built-up|farmland|grass|rock|sand|snow|forest|wetland|water|buildings")},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        const PseudoTranslation pseudo;
        FakeDialogs dialogs;
        const Shown shown = w.make(dialogs, dir);
        ASSERT_NE(shown.window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window));
        QList<QRegularExpression> as_is = allowed();
        if (!w.shows_as_is.isEmpty()) as_is.append(QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(w.shows_as_is)));
        EXPECT_EQ(unmarked_texts(*shown.window, as_is).join('\n').toStdString(), "");
    }
    // The unsaved work of the warned window is offered to no later start.
    QDir(recovery_store::folder()).removeRecursively();
}

// Shows each question and list as the program would, walks it once it is
// up and closes it, then answers from the script as FakeDialogs does.
class WalkingDialogs : public FakeDialogs {
public:
    explicit WalkingDialogs(QList<QRegularExpression> allowed) : m_allowed(std::move(allowed)) {}
    QStringList found;
    int walked = 0;

    int ask(QWidget* parent, const Question& q) override {
        walk_while([&] { QtDialogs().ask(parent, q); });
        return FakeDialogs::ask(parent, q);
    }
    void ask_list(QWidget* parent, const ListQuestion& q, const ListAction& act) override {
        walk_while([&] { QtDialogs().ask_list(parent, q, [](int, int) { return false; }); });
        FakeDialogs::ask_list(parent, q, act);
    }

private:
    void walk_while(const std::function<void()>& run) {
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* form = QApplication::activeModalWidget();
            if (!form || !form->isVisible()) return;
            timer.stop();
            found << unmarked_texts(*form, m_allowed);
            ++walked;
            form->close();
        });
        timer.start();
        run();
    }
    QList<QRegularExpression> m_allowed;
};

// Leaves unsaved work in the object map (and the texture map and a tile),
// as a program killed would.
void leave_work(const QTemporaryDir& dir, bool texture_and_tile) {
    FakeDialogs dialogs;
    SceneryEditor editor(dialogs);
    ASSERT_TRUE(editor.map_window().load_map(dir.filePath(QStringLiteral("obj.bmp"))));
    std::vector<MapWindow*> views{&editor.map_window()};
    if (texture_and_tile) views.push_back(editor.texture_window());
    for (MapWindow* view : views) edit(*view);
    if (!texture_and_tile) return;
    editor.edit_tile(dir.filePath(QStringLiteral("p001.def")));
    editor.tile_window()->add_object(TileObjectKind::light);
}

// The offers of recovered work at the start: the question for several
// files and their list, then the question for one file and what its
// restore leaves on the window.
TEST(WindowTexts, TheRecoveryOffersShowOnlyTranslatedTexts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    write_scenery(dir);
    for (const bool several : {true, false}) {
        SCOPED_TRACE(several ? "several files" : "one file");
        leave_work(dir, several);
        const PseudoTranslation pseudo;
        WalkingDialogs dialogs(allowed());
        dialogs.choices = {QCoreApplication::translate("RecoveryText", several ? "Review…" : "Restore")};
        {
            SceneryEditor editor(dialogs);
            editor.show();
            editor.offer_recovered_work();
            EXPECT_EQ(dialogs.walked, several ? 2 : 1);
            EXPECT_EQ(dialogs.found.join('\n').toStdString(), "");
            if (!several) {
                ASSERT_TRUE(editor.map_window().journal().unsaved());
                EXPECT_EQ(unmarked_texts(editor.window(), allowed()).join('\n').toStdString(), "");
            }
        }
        QDir(recovery_store::folder()).removeRecursively();
    }
}

// The scenery window under the German catalogue the build compiles: its
// menus and actions and the tile editor's captions in German.
TEST(WindowTexts, TheSceneryWindowSpeaksGerman) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    write_scenery(dir);
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(GROUNDLOOM_BUILD_DIR "/translations/groundloom_de.qm")));
    QCoreApplication::installTranslator(&german);
    FakeDialogs dialogs;
    const Shown shown = scenery_window(dialogs, dir);
    QStringList menus;
    for (const QAction* a : shown.window->findChild<QMenuBar*>()->actions()) menus << a->text().remove('&');
    for (const char* title : {"Datei", "Bearbeiten", "Werkzeuge", "Ansicht", "Hilfe"})
        EXPECT_TRUE(menus.contains(QString::fromUtf8(title))) << title << ": " << menus.join(' ').toStdString();
    QStringList texts;
    for (const QAction* a : shown.window->findChildren<QAction*>()) texts << a->text().remove('&') << a->toolTip();
    for (const char* text : {"Karte einpassen", "Speichern unter…", "Auswahl aufheben", "Zuletzt geöffnete Karten"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    const auto* editor = shown.window->findChild<TileEditWindow*>();
    ASSERT_NE(editor, nullptr);
    QStringList captions;
    for (const QLabel* l : editor->findChildren<QLabel*>()) captions << l->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("X-Pos."))) << captions.join(' ').toStdString();
    QCoreApplication::removeTranslator(&german);
}

}  // namespace
