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
#include "merge/window/conflicts_dock.h"
#include "support/map_window_fixture.h"
#include "tile/tile_edit_window.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// A scenery of two 8-cell maps, three tiles and one swatch.
void write_scenery(const QTemporaryDir& dir) {
    ASSERT_TRUE(write_bytes(dir.filePath(QStringLiteral("obj.bmp")), square_map(8, [](int c, int) { return c % 3; })));
    ASSERT_TRUE(write_bytes(dir.filePath(QStringLiteral("texture.bmp")), square_map(8, [](int, int) { return 1; })));
    for (const char* name : {"p001.def", "p002.def"}) ASSERT_TRUE(write_tile(dir.filePath(QString::fromLatin1(name))));
    QImage swatch(8, 8, QImage::Format_RGB32);
    swatch.fill(Qt::darkGreen);
    ASSERT_TRUE(swatch.save(dir.filePath(QStringLiteral("txt001.bmp")), "BMP"));
}

// What the windows show that is no text of theirs: file names and paths,
// the program's own name.
QList<QRegularExpression> allowed(const QTemporaryDir& dir) {
    return {QRegularExpression(QRegularExpression::escape(dir.path()) + QStringLiteral("\\S*")),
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

Shown scenery_window(FakeDialogs& dialogs, const QTemporaryDir& dir) {
    auto editor = std::make_shared<SceneryEditor>(dialogs);
    editor->show();
    EXPECT_TRUE(editor->map_window().load_map(dir.filePath(QStringLiteral("obj.bmp"))));
    SceneryWindow& window = editor->window();
    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
        if (dock->toggleViewAction()->isEnabled() && !dock->isVisible()) dock->toggleViewAction()->trigger();
    return {editor, &window};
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
        QList<QRegularExpression> as_is = allowed(dir);
        if (!w.shows_as_is.isEmpty()) as_is.append(QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(w.shows_as_is)));
        EXPECT_EQ(unmarked_texts(*shown.window, as_is).join('\n').toStdString(), "");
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
