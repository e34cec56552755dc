/*
 * Drives a shown TileEditWindow the way a user would, with clicks, keys, menu actions and mouse
 * events on the picture, then checks the widgets, the model, the drawn pixels and the files on
 * disk. Questions and file dialogs are answered from the queues of ScriptedDialogs, so an answer
 * has to be queued before the action that asks for it; a question met with an empty queue fails
 * the test. Tests that need a tile write it into a temporary folder, open that folder and click
 * the file in the list. List rows count from 0 while the rows of a definition count from 1, so
 * list row 0 is row(1).
 */
#include "tile/tile_edit_window.h"

#include "tile/number_text.h"
#include "tile/tile_drawing.h"
#include "tile_edit_test_support.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace tile_edit_test;

namespace {

// Expected bytes of the tile that SaveWritesTheTypedNameByteForByte types in by hand. The
// comparison is exact, so the CR LF line ends, the space before each of them, the single space
// after a name and the closing text after the @ line all count.
const QByteArray kWorkedExample =
    " 2 \r\n"
    "Sphere 0.5  0.25  0  10  0  0  0 \r\n"
    "Light -0.1  1.5  2  0  0  0  0 \r\n"
    "@\r\n"
    "This file was made by Marrowdale.\r\n";

// GoogleTest builds a new fixture for each test, so the window starts with no file, no undo
// history and empty answer queues, and the folder starts empty.
class TileEditWindowTest : public ::testing::Test {
protected:
    TileEditWindowTest() : window(dialogs, nullptr) {}

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // folder or with a window that did not appear. The wait matters because the tests read
        // geometry and pixels, which need a window that has been laid out and shown.
        ASSERT_TRUE(dir.isValid());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Finds a widget or action by type and object name at any depth below the window. A miss is a
    // non-fatal failure that prints the name and returns null, and most callers use the pointer at
    // once, so a renamed object shows up as this message just before a crash.
    template <typename T>
    T* child(const QString& name) {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QListWidget* file_list() { return child<QListWidget>(QStringLiteral("file_list")); }
    QListWidget* object_list() { return child<QListWidget>(QStringLiteral("object_list")); }
    QLineEdit* field(int i) { return child<QLineEdit>(TileEditWindow::field_object_name(i)); }
    SurfaceWidget* view_widget() { return child<SurfaceWidget>(QStringLiteral("view")); }
    QAction* action(const char* name) { return child<QAction>(QString::fromLatin1(name)); }

    // File > Open confirmed on a file of `folder`.
    void open_folder(const QString& folder) {
        // The wildcard stands in the place of a file name: the folder part decides what the file
        // list shows, and reading a tile still takes a click on its entry.
        dialogs.files.push_back(QDir(folder).filePath(QStringLiteral("*.def")));
        window.open();
    }
    // A user's click on the entry `name` of the file list.
    void click_file(const QString& name) {
        // The entry must be listed exactly once. ASSERT leaves this helper but not the calling
        // test, which goes on without the click. The item's rectangle is in viewport coordinates,
        // which is why the click goes to the viewport and not to the list itself.
        const auto items = file_list()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QTest::mouseClick(file_list()->viewport(), Qt::LeftButton, {},
                          file_list()->visualItemRect(items.first()).center());
    }
    // The file is written before the folder is opened so that the list contains it. If the window
    // holds unsaved edits, the click raises the save question, and the caller must have queued an
    // answer first.
    void load(const TileDefinition& def, const QString& name = QStringLiteral("t.def")) {
        write_def(dir, name, def);
        open_folder(dir.path());
        click_file(name);
        ASSERT_EQ(window.model().current_path(), QDir(dir.path()).filePath(name));
    }
    // Takes the row counted from 0, as the list widget does; the same object is row(row + 1) in
    // the definition.
    void click_list(int row) {
        QTest::mouseClick(object_list()->viewport(), Qt::LeftButton, {},
                          object_list()->visualItemRect(object_list()->item(row)).center());
    }
    // Mouse events on the view at a point given in tile units.
    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, double x, double y,
               Qt::KeyboardModifiers keys = Qt::NoModifier) {
        // The point is converted with the view as it is at this moment, so after a pan or zoom the
        // same tile coordinates land on other pixels. `button` is the one that caused the event,
        // NoButton for a move, and `held` is what is down after it, NoButton for a release.
        // sendEvent returns once the widget has handled the event, so callers can check the result
        // straight away.
        const QPointF p = view_widget()->surface().to_pixels(x, y);
        QMouseEvent e(type, p, view_widget()->mapToGlobal(p), button, held, keys);
        QApplication::sendEvent(view_widget(), &e);
    }
    std::vector<QString> list_texts() {
        std::vector<QString> out;
        for (int i = 0; i < object_list()->count(); ++i) out.push_back(object_list()->item(i)->text());
        return out;
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    // Declared before the window, which is given it in the constructor and asks it throughout its
    // life: members are built in this order and destroyed in reverse, so the dialogs outlive the
    // window.
    ScriptedDialogs dialogs;
    TileEditWindow window;
};

// Checks the layout at the starting size and again 150 pixels wider and higher, so that the
// relations between the widgets are shown to hold when the window is resized and not just at one
// size.
TEST_F(TileEditWindowTest, WidgetsAndLayout) {
    EXPECT_EQ(window.objectName(), QStringLiteral("tile_edit"));
    const QStringList captions = {"Name", "X pos", "Y pos", "Z pos", "S", "Sx", "Sy", "Sz"};
    for (int width_change : {0, 150}) {
        window.resize(window.size() + QSize(width_change, width_change));
        // Lets the pending resize and layout run; without it the geometry read below could still
        // be the old one.
        QApplication::processEvents();
        const QRect picture = view_widget()->geometry();
        EXPECT_EQ(picture.topLeft(), QPoint(0, 0));
        EXPECT_EQ(view_widget()->surface().size(), picture.size());
        EXPECT_GT(file_list()->geometry().left(), picture.right());
        // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so 1455 / 15 = 97. The same width
        // is expected in both passes: the list does not grow with the window.
        EXPECT_EQ(file_list()->width(), 97);  // 1455 twips
        // QRect::bottom() is the last row inside the rectangle, so one more means that the two
        // lists touch with no gap.
        EXPECT_EQ(object_list()->geometry().top(), file_list()->geometry().bottom() + 1);
        EXPECT_EQ(object_list()->height(), file_list()->height());
        // One pixel of tolerance covers a picture of odd height, which two lists of equal height
        // cannot split exactly.
        EXPECT_NEAR(object_list()->height(), picture.height() / 2, 1);
        for (int i = 0; i < 8; ++i) {
            const QRect field_rect = field(i)->geometry();
            auto* label = child<QLabel>(TileEditWindow::caption_object_name(i));
            EXPECT_EQ(label->text(), captions[i]);
            EXPECT_GT(field_rect.top(), picture.bottom()) << i;
            EXPECT_GT(label->geometry().top(), field_rect.bottom()) << i;  // captions stand under the fields
            EXPECT_EQ(label->geometry().left(), field_rect.left());
            EXPECT_LE(label->geometry().bottom(), window.centralWidget()->height());
        }
        EXPECT_LE(field(7)->geometry().right(), window.centralWidget()->width());
    }
}

TEST_F(TileEditWindowTest, ListClickFillsFieldsAndDrawsTheObjectRed) {
    load(definition({object("Sphere", 0.5f, 0.25f, 0, 10), object("Light", -0.1f, 1.5f, 2)}));
    EXPECT_EQ(list_texts(), (std::vector<QString>{"Sphere", "Light"}));
    // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it as it stands,
    // whether the mark is shown or not, so the mark itself is checked through isWindowModified().
    EXPECT_EQ(window.windowTitle(), tile_caption(dir.path(), QStringLiteral("t.def")) + "[*]");
    EXPECT_FALSE(window.isWindowModified());
    // Reading a file selects nothing; the fields are filled by the click that follows.
    EXPECT_EQ(object_list()->currentRow(), -1);
    click_list(0);
    // Numbers appear in the fields with a leading space and without the zero before the point, so
    // 0.5 becomes " .5" and 10 becomes " 10". The name is shown unchanged.
    const char* expected[] = {"Sphere", " .5", " .25", " 0", " 10", " 0", " 0", " 0"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(field(i)->text(), QString::fromLatin1(expected[i])) << i;
    EXPECT_EQ(window.model().selected(), 0);
    const QImage& image = view_widget()->surface().kept_image();
    const QPointF centre = view_widget()->surface().to_pixels(0.5, 0.25);
    bool red = false;
    // Looks through a patch 5 pixels wide and 25 high around the object's position, because its
    // outline need not cross the exact centre pixel.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -12; dy <= 12; ++dy)
            red = red || image.pixelColor(int(centre.x()) + dx, int(centre.y()) + dy) == tile_colors::selected;
    EXPECT_TRUE(red);
    // Selecting fills the fields from code, and that must not count as an edit.
    EXPECT_FALSE(window.model().unsaved());
}

TEST_F(TileEditWindowTest, TypingIntoFields) {
    load(definition({object("Light", 0.5f, 0.5f)}));
    // Nothing selected: typing changes nothing.
    QTest::keyClicks(field(1), QStringLiteral("7"));
    // The exact comparison works because 0.5 has an exact binary form and the model was not
    // written to.
    EXPECT_EQ(window.model().definition().row(1).x_pos, 0.5f);

    click_list(0);
    field(1)->selectAll();
    // Text that is not a number stays in the field as typed, while the object keeps its last good
    // value.
    QTest::keyClicks(field(1), QStringLiteral("abc"));
    EXPECT_EQ(field(1)->text(), QStringLiteral("abc"));
    EXPECT_EQ(window.model().definition().row(1).x_pos, 0.5f);
    field(2)->selectAll();
    // The keys arrive one at a time, so the field passes through "-" and "-1." on its way to
    // "-1.25"; such halfway texts must not stop the final value from reaching the object.
    QTest::keyClicks(field(2), QStringLiteral("-1.25"));
    EXPECT_EQ(window.model().definition().row(1).y_pos, -1.25f);

    // A name may be emptied. The entry then stays in the list with no text, and the object is
    // still selected, so the letters typed next go to it.
    field(0)->selectAll();
    QTest::keyClick(field(0), Qt::Key_Delete);
    EXPECT_EQ(object_list()->item(0)->text(), QString());
    for (const QString& typed : {QStringLiteral("S"), QStringLiteral("Sm"), QStringLiteral("Smo")}) {
        QTest::keyClick(field(0), typed.back().toLatin1());
        EXPECT_EQ(object_list()->item(0)->text(), typed);
    }
    EXPECT_EQ(window.model().definition().row(1).name, "Smo");
    // The entry's text was rewritten at each key, and none of those updates may move the list's
    // selection.
    EXPECT_EQ(object_list()->currentRow(), 0);
}

TEST_F(TileEditWindowTest, AddAndDeleteThroughTheMenu) {
    QAction* add = action("add_light");
    // The submenu has its own action in the menu above it, which has to be disabled along with the
    // entries inside; both are checked at the limit below.
    QMenu* add_menu = child<QMenu>(QStringLiteral("add_object"));
    QAction* del = action("delete_object");
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(del->isEnabled());
    add->trigger();
    EXPECT_EQ(list_texts(), std::vector<QString>{QStringLiteral("Light")});
    EXPECT_TRUE(del->isEnabled());

    // load() clicks a file while the added Light is unsaved, which raises one question; this
    // answer is used up there.
    dialogs.answers = {Dialogs::Answer::No};  // the added object is not kept
    load(numbered(5));
    click_list(2);
    // Deleting from the middle selects the object that moves up into the row: without O3, row 2
    // holds O4, whose x is 4 / 10 and shows as " .4".
    del->trigger();
    EXPECT_EQ(list_texts(), (std::vector<QString>{"O1", "O2", "O4", "O5"}));
    EXPECT_EQ(object_list()->currentRow(), 2);
    EXPECT_EQ(field(0)->text(), QStringLiteral("O4"));
    EXPECT_EQ(field(1)->text(), QStringLiteral(" .4"));
    // Row 3 is now the last. Nothing moves up into it when it is deleted, so the selection is
    // cleared and the fields are emptied instead of falling back to the row above.
    click_list(3);
    del->trigger();
    EXPECT_EQ(object_list()->currentRow(), -1);
    EXPECT_TRUE(object_list()->selectedItems().isEmpty());
    EXPECT_EQ(field(0)->text(), QString());

    // Three objects are left after the two deletions, so 197 more reach the limit of 200. There
    // both the entry and its submenu are disabled, and one undo, back to 199, enables them again.
    for (int i = window.model().object_count(); i < 200; ++i) add->trigger();
    EXPECT_EQ(object_list()->count(), 200);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(add_menu->menuAction()->isEnabled());
    action("undo")->trigger();
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(add_menu->menuAction()->isEnabled());
}

TEST_F(TileEditWindowTest, ViewCommandsTickTheirEntry) {
    QAction* top = action("view_top");
    QAction* front = action("view_front");
    EXPECT_TRUE(top->isChecked());
    EXPECT_FALSE(front->isChecked());
    front->trigger();
    EXPECT_FALSE(window.model().view().top_view);
    EXPECT_FALSE(top->isChecked());
    EXPECT_TRUE(front->isChecked());
    // The second trigger is the point of interest: a checkable action standing alone would untick
    // itself, leaving no view marked.
    top->trigger();
    top->trigger();  // choosing the ticked entry again keeps it ticked
    EXPECT_TRUE(window.model().view().top_view);
    EXPECT_TRUE(top->isChecked());
    EXPECT_FALSE(front->isChecked());
}

TEST_F(TileEditWindowTest, PickDragAndReleaseWithTheMouse) {
    load(definition({object("Sphere", 0.5f, 0.5f, 0.125f, 10), object("Light", 0.25f, 0.25f)}));
    // The press is exactly on the Light, so the pointer has no offset from it and the object
    // should end where the button is released.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0.25, 0.25);
    EXPECT_EQ(object_list()->currentRow(), 1);
    EXPECT_EQ(field(0)->text(), QStringLiteral("Light"));
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 0.75, 0.625);
    // While the button is held the fields keep the starting value; they change on release, when
    // the move is taken into the definition.
    EXPECT_EQ(field(1)->text(), QStringLiteral(" .25"));
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0.75, 0.625);
    const TileObject& light = window.model().definition().row(2);
    // The target went through pixels and back, hence the tolerance. The fields are then compared
    // with the value that was stored and not with 0.75.
    EXPECT_NEAR(light.x_pos, 0.75, 0.01);
    EXPECT_NEAR(light.y_pos, 0.625, 0.01);
    EXPECT_EQ(field(1)->text(), field_form(light.x_pos));
    EXPECT_EQ(field(2)->text(), field_form(light.y_pos));
    // A drag in the top view changes x and y and leaves z alone.
    EXPECT_EQ(field(3)->text(), QStringLiteral(" 0"));
    EXPECT_TRUE(window.model().unsaved());
}

// Pixels of the highlight colour in `rect` of the view as it shows now,
// what is drawn over its picture included.
int highlighted(SurfaceWidget* view, const QRect& rect) {
    // grab() paints the widget afresh, so the handles and the rubber band are included, which
    // surface().kept_image() would not show. In RGB32 each pixel reads as opaque, so it can be
    // compared directly with the palette colour.
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb colour = view->palette().color(QPalette::Highlight).rgb();
    int n = 0;
    // The rectangle is cut to the image, so a patch around a point near the border reads no pixel
    // outside; a rectangle wholly outside counts 0.
    for (int y = std::max(rect.top(), 0); y <= std::min(rect.bottom(), shown.height() - 1); ++y)
        for (int x = std::max(rect.left(), 0); x <= std::min(rect.right(), shown.width() - 1); ++x)
            n += shown.pixel(x, y) == colour;
    return n;
}

// A press anywhere inside a box picks it and shows its handle; Shift and a
// drag on empty space show a rubber band, whose release selects what lies
// inside it; a drag then moves those together.
TEST_F(TileEditWindowTest, ThePictureShowsPicksHandlesAndTheRubberBand) {
    // An Sx and Sz of 60 make the garden a box 0.6 units wide and high: around 0.5 it runs from
    // 0.2 to 0.8, which gives the corner used below.
    load(definition(
        {object("Garden", 0.5f, 0.5f, 0, 0, 60, 0, 60), object("Light", 0.1f, 0.9f), object("Light2", 0.2f, 0.8f)}));
    SurfaceWidget* view = view_widget();
    const QPoint corner = view->surface().to_pixels(0.2, 0.8).toPoint();  // the garden's top left
    // Baseline: with nothing selected the highlight colour is absent from the view, so pixels
    // counted later come from handles or the band.
    EXPECT_EQ(highlighted(view, view->rect()), 0);
    // Inside the box but well away from its centre, so this pick cannot succeed by being near the
    // object's position.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0.3, 0.35);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0.3, 0.35);
    EXPECT_EQ(field(0)->text(), QStringLiteral("Garden"));
    EXPECT_EQ(object_list()->currentRow(), 0);
    // The patch starts 6 pixels above and left of the corner and reaches just past it, which is
    // enough to catch a small handle centred there.
    EXPECT_GT(highlighted(view, QRect(corner - QPoint(6, 6), QSize(8, 8))), 3) << "the handle's outline";

    // The band from (0.02, 0.98) to (0.26, 0.74) encloses both lights but not the garden. The
    // garden is still in the result because Shift adds to what was selected, giving rows 0, 1 and
    // 2.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0.02, 0.98, Qt::ShiftModifier);
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 0.26, 0.74, Qt::ShiftModifier);
    // Checked before the release, since the band is drawn only while the drag lasts.
    const QPoint band_corner = view->surface().to_pixels(0.26, 0.74).toPoint();
    EXPECT_GT(highlighted(view, QRect(band_corner - QPoint(2, 2), QSize(5, 5))), 2) << "the band's corner";
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0.26, 0.74, Qt::ShiftModifier);
    EXPECT_EQ(window.model().selection(), (std::vector<int>{0, 1, 2}));

    // Pressing without Shift on an object that is already selected keeps the whole selection. The
    // drag of (+0.05, -0.05) takes the garden's x from 0.5 to 0.55 and the y of Light2 from 0.8 to
    // 0.75, as one undo step.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0.1, 0.9);
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 0.15, 0.85);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0.15, 0.85);
    EXPECT_NEAR(window.model().definition().row(1).x_pos, 0.55, 0.01);
    EXPECT_NEAR(window.model().definition().row(3).y_pos, 0.75, 0.01);
    EXPECT_EQ(window.model().history().undoText(), QStringLiteral("Move 3 objects"));
}

TEST_F(TileEditWindowTest, PanAndZoomWithTheMouse) {
    // The window holds no objects, so the press lands on empty space and the drag pans.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0.1, 0.1);
    // Taken before the move, because the pan changes which tile point this pixel shows.
    const QPointF pointer = view_widget()->surface().to_pixels(0.3, 0.2);
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 0.3, 0.2);
    // The picture follows the pointer, so the centre goes the other way: a drag of (0.2, 0.1)
    // takes it from (0.5, 0.5) to (0.3, 0.4).
    EXPECT_NEAR(window.model().view().centre_x, 0.3, 0.01);
    EXPECT_NEAR(window.model().view().centre_y, 0.4, 0.01);
    // The point pressed is under the pointer again.
    const QPointF under = view_widget()->surface().to_user(pointer);
    EXPECT_NEAR(under.x(), 0.1, 0.01);
    EXPECT_NEAR(under.y(), 0.1, 0.01);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0.3, 0.2);

    // Dragging up with the right button zooms in, which makes the span smaller.
    mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, 0.5, 0.5);
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, 0.5, 0.9);
    EXPECT_NEAR(window.model().view().span, 1.6, 0.01);
    // Far beyond any useful drag. The span must stop exactly at its lower limit instead of
    // reaching zero or turning negative, hence the exact comparison.
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, 0.5, 50);
    EXPECT_EQ(window.model().view().span, TileEditModel::kMinSpan);
}

TEST_F(TileEditWindowTest, FileListReadsFromItsOwnFolderWhateverTheCurrentDirectory) {
    QTemporaryDir elsewhere;
    // Both folders hold a t.def, with 5 and with 2 objects, so the object count tells which of
    // them was read.
    write_def(elsewhere, QStringLiteral("t.def"), numbered(5));
    write_def(dir, QStringLiteral("t.def"), numbered(2));
    open_folder(dir.path());
    EXPECT_EQ(window.folder(), QDir(dir.path()).absolutePath());
    const QString before = QDir::currentPath();
    // The current directory belongs to the whole process, so it is put back right after the click,
    // before later tests run and before `elsewhere` is deleted.
    QDir::setCurrent(elsewhere.path());
    click_file(QStringLiteral("t.def"));
    QDir::setCurrent(before);
    EXPECT_EQ(window.model().object_count(), 2);
    EXPECT_EQ(object_list()->count(), 2);

    dialogs.files.push_back(std::nullopt);  // cancelled
    // A cancelled dialog leaves both the folder and the list as they were.
    window.open();
    EXPECT_EQ(window.folder(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(file_list()->count(), 1);
}

TEST_F(TileEditWindowTest, SaveWritesTheTypedNameByteForByte) {
    // Built by hand in a fresh window and saved before any file was chosen.
    action("add_other")->trigger();
    action("add_other")->trigger();
    // Names and numbers replace what the two added objects started with. The kind used to add them
    // leaves no trace in the file, whose bytes must equal kWorkedExample.
    const std::vector<std::vector<const char*>> typed = {{"Sphere", "0.5", "0.25", "0", "10", "0", "0", "0"},
                                                         {"Light", "-0.1", "1.5", "2", "0", "0", "0", "0"}};
    for (int row = 0; row < 2; ++row) {
        click_list(row);
        for (int i = 0; i < 8; ++i) {
            field(i)->selectAll();
            QTest::keyClicks(field(i), QString::fromLatin1(typed[row][i]));
        }
    }
    // Opening a folder does not touch the unsaved objects, so no question is expected; none is
    // queued, and one would fail the test.
    open_folder(dir.path());
    dialogs.files.push_back(QStringLiteral("typed.def"));  // relative: in the dialog's folder
    EXPECT_TRUE(window.save());
    const FileDialogSpec& spec = dialogs.file_specs.back();
    EXPECT_EQ(spec.kind, FileDialogSpec::Kind::Save);
    EXPECT_EQ(spec.filter, QStringLiteral("Def Files ( *.def)|*.def"));
    // No file has been read or saved yet, so the dialog has no name to offer.
    EXPECT_EQ(spec.file_name, QString());
    EXPECT_EQ(file_bytes(path(QStringLiteral("typed.def"))), kWorkedExample);
    EXPECT_EQ(window.model().current_path(), path(QStringLiteral("typed.def")));
    EXPECT_EQ(window.windowTitle(), tile_caption(dir.path(), QStringLiteral("typed.def")) + "[*]");
    EXPECT_FALSE(window.isWindowModified());
    // Saving lists the folder again, so the new file appears there and is the current entry.
    ASSERT_NE(file_list()->currentItem(), nullptr);
    EXPECT_EQ(file_list()->currentItem()->text(), QStringLiteral("typed.def"));
    EXPECT_FALSE(window.model().unsaved());
    EXPECT_EQ(window.statusBar()->currentMessage(), QString());
}

TEST_F(TileEditWindowTest, SaveElsewhereLeavesTheReadFileAndPresetsItsName) {
    load(numbered(2));
    // Kept to show afterwards that saving elsewhere did not touch the file the tile came from.
    const QByteArray original = file_bytes(path(QStringLiteral("t.def")));
    click_list(0);
    field(1)->selectAll();
    QTest::keyClicks(field(1), QStringLiteral("0.75"));
    QTemporaryDir other;
    const QString target = QDir(other.path()).filePath(QStringLiteral("renamed.def"));
    dialogs.files.push_back(target);
    EXPECT_TRUE(window.save_as());
    EXPECT_EQ(dialogs.file_specs.back().file_name, QStringLiteral("t.def"));
    EXPECT_EQ(dialogs.file_specs.back().directory, QDir(dir.path()).absolutePath());
    EXPECT_EQ(file_bytes(path(QStringLiteral("t.def"))), original);
    TileDefinition saved;
    // read_tile_file returns an error or nothing, so having no value means that the file was read.
    ASSERT_FALSE(read_tile_file(target, saved).has_value());
    EXPECT_EQ(saved.row(1).x_pos, 0.75f);
    EXPECT_EQ(window.model().current_path(), target);
    // The list shows the folder saved into, with the file selected.
    EXPECT_EQ(window.folder(), QDir(other.path()).absolutePath());
    ASSERT_EQ(file_list()->count(), 1);
    EXPECT_EQ(file_list()->currentItem(), file_list()->item(0));
    EXPECT_EQ(file_list()->item(0)->text(), QStringLiteral("renamed.def"));
    // Save writes there from now on, with no dialog.
    field(1)->selectAll();
    QTest::keyClicks(field(1), QStringLiteral("0.5"));
    // Comparing the count before and after shows that Save went straight to the new file. The file
    // queue is empty too, so a dialog would fail the test by itself.
    const auto dialogs_shown = dialogs.file_specs.size();
    EXPECT_TRUE(window.save());
    EXPECT_EQ(dialogs.file_specs.size(), dialogs_shown);
    ASSERT_FALSE(read_tile_file(target, saved).has_value());
    EXPECT_EQ(saved.row(1).x_pos, 0.5f);
}

TEST_F(TileEditWindowTest, FailedSaveSaysWhyInTheStatusBar) {
    load(numbered(1));
    action("add_road")->trigger();
    // The folder "missing" does not exist, so the file cannot be created.
    dialogs.files.push_back(path(QStringLiteral("missing/x.def")));
    EXPECT_FALSE(window.save_as());
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("x.def")));
    // After a failed save the work still counts as unsaved and the window stays on t.def, so a
    // later Save does not aim at the path that failed.
    EXPECT_TRUE(window.model().unsaved());
    EXPECT_EQ(window.model().current_path(), path(QStringLiteral("t.def")));
}

TEST_F(TileEditWindowTest, ReadErrorInStatusBarChangesNothing) {
    load(numbered(3));
    click_list(1);
    QFile bad(path(QStringLiteral("bad.def")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The first line promises 3 objects, but one follows and the @ line is absent, so reading
    // fails partway. The objects, the selection and the path checked below must be the ones from
    // before.
    bad.write(" 3 \r\nO1 0 0 0 0 0 0 0 \r\n");
    bad.close();
    open_folder(dir.path());
    click_file(QStringLiteral("bad.def"));
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("bad.def")));
    EXPECT_EQ(window.model().object_count(), 3);
    EXPECT_EQ(object_list()->count(), 3);
    EXPECT_EQ(object_list()->currentRow(), 1);
    EXPECT_EQ(window.model().current_path(), path(QStringLiteral("t.def")));
    // A successful read clears the message left by the failed one.
    click_file(QStringLiteral("t.def"));
    EXPECT_EQ(window.statusBar()->currentMessage(), QString());
}

TEST_F(TileEditWindowTest, CloseAsksOnlyWithUnsavedEdits) {
    // One way of closing: whether there is an edit, what is answered, and what must hold
    // afterwards. `closed` is whether the window has gone, `written` whether saved.def exists.
    struct Case {
        const char* what;
        bool edit;
        std::vector<Dialogs::Answer> answers;
        std::optional<QString> save_to;  // answer of the save dialog, when it shows
        bool closed;
        bool written;
    };
    using A = Dialogs::Answer;
    // After Yes the window closes only if the file was written. A cancelled save dialog or a
    // failed write keeps it open with the work still in it.
    const std::vector<Case> cases = {
        {"clean", false, {}, std::nullopt, true, false},
        {"cancel", true, {A::Cancel}, std::nullopt, false, false},
        {"no", true, {A::No}, std::nullopt, true, false},
        {"yes, save dialog cancelled", true, {A::Yes}, std::nullopt, false, false},
        {"yes, saved", true, {A::Yes}, QStringLiteral("saved.def"), true, true},
        {"yes, save failed", true, {A::Yes}, QStringLiteral("no/such/dir.def"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs d;
        // Each case has its own window and dialogs, so neither edits nor leftover answers carry
        // over from the case before.
        TileEditWindow w(d, nullptr);
        w.show();
        // Removed first, so that finding the file at the end can only be the work of this case.
        QFile::remove(path(QStringLiteral("saved.def")));
        if (c.edit) w.add_object(TileObjectKind::smoke);
        d.answers.assign(c.answers.begin(), c.answers.end());
        // Only Yes leads to the save dialog, since the window has no file yet. For a case without
        // `save_to`, the queued nullopt plays a cancelled dialog.
        if (c.answers == std::vector<A>{A::Yes})
            d.files.push_back(c.save_to ? std::optional(path(*c.save_to)) : std::nullopt);
        w.exit();
        // As many questions as answers: none when nothing was edited, and exactly one otherwise.
        EXPECT_EQ(d.questions.size(), c.answers.size());
        if (!d.questions.empty()) {
            EXPECT_EQ(d.questions.front(), QStringLiteral("Groundloom|Do you want to save your work ?"));
        }
        EXPECT_EQ(w.isVisible(), !c.closed);
        EXPECT_EQ(QFile::exists(path(QStringLiteral("saved.def"))), c.written);
    }
}

TEST_F(TileEditWindowTest, ExitQuestionIsNotAskedTwice) {
    window.add_object(TileObjectKind::sphere);
    dialogs.answers = {Dialogs::Answer::No};
    // The answer No is remembered by the window, so the close that follows does not ask again. The
    // queue is empty by then, and a second question would fail the test.
    EXPECT_TRUE(window.confirm_close());
    window.close();  // the program closes every window after its questions
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_FALSE(window.isVisible());
    // A new edit is asked about again.
    window.show();
    // An edit after the answer makes the remembered No void; otherwise this new work would be
    // dropped without a question.
    window.add_object(TileObjectKind::sphere);
    dialogs.answers = {Dialogs::Answer::Cancel};
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs.questions.size(), 2u);
}

TEST_F(TileEditWindowTest, ReadingAnotherFileOverUnsavedEditsAsksFirst) {
    // Written before load() opens the folder, so that it is already listed when it is clicked.
    write_def(dir, QStringLiteral("other.def"), numbered(4));
    load(numbered(2));
    action("add_patch")->trigger();
    dialogs.answers = {Dialogs::Answer::Cancel};
    click_file(QStringLiteral("other.def"));
    // Two objects read and one patch added make 3, so Cancel has kept the edit. After No the 4
    // objects of the other file replace them.
    EXPECT_EQ(window.model().object_count(), 3);
    dialogs.answers = {Dialogs::Answer::No};
    click_file(QStringLiteral("other.def"));
    EXPECT_EQ(window.model().object_count(), 4);
    EXPECT_EQ(dialogs.questions.size(), 2u);
}

// Whether the view shows red (the selected object) within `half` tile units
// of (x, y).
bool red_near(SurfaceWidget* view, double x, double y, double half) {
    const QImage& image = view->surface().kept_image();
    // Tile y grows upwards and pixel y downwards, so the corner with the larger y is passed as the
    // top. normalized() keeps width and height positive whichever way the corners fall, and the
    // valid() test below skips pixels beyond the image.
    const QRectF box =
        QRectF(view->surface().to_pixels(x - half, y + half), view->surface().to_pixels(x + half, y - half))
            .normalized();
    for (int px = int(box.left()); px <= int(box.right()); ++px)
        for (int py = int(box.top()); py <= int(box.bottom()); ++py)
            if (image.valid(px, py) && image.pixelColor(px, py) == tile_colors::selected) return true;
    return false;
}

TEST_F(TileEditWindowTest, AddOfEachKindSelectsAndDrawsIt) {
    const char* kinds[] = {"Sphere", "Light", "Thermal", "Smoke", "Array", "Road", "Patch", "Other"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        // Each alone in the view, so the only red is the new object's.
        ScriptedDialogs d;
        TileEditWindow w(d, nullptr);
        w.show();
        // The action's object name is the kind in lower case behind "add_", for example
        // add_thermal.
        QAction* add = w.findChild<QAction*>(QStringLiteral("add_") + QString::fromLatin1(kind).toLower());
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(QString(add->text()).remove(QLatin1Char('&')), QString::fromLatin1(kind));  // an Alt key marked in it
        add->trigger();
        auto* list = w.findChild<QListWidget*>(QStringLiteral("object_list"));
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(list->item(0)->text(), QString::fromLatin1(kind));
        EXPECT_EQ(w.findChild<QLineEdit*>(TileEditWindow::field_object_name(0))->text(), QString::fromLatin1(kind));
        EXPECT_EQ(w.findChild<QLineEdit*>(TileEditWindow::field_object_name(1))->text(),
                  field_form(w.model().definition().row(1).x_pos));
        auto* view = w.findChild<SurfaceWidget*>(QStringLiteral("view"));
        // A new object is placed in the middle of the view and selected, so red is looked for
        // within 0.25 units of the view's centre.
        EXPECT_TRUE(red_near(view, w.model().view().centre_x, w.model().view().centre_y, 0.25));
        EXPECT_TRUE(w.isWindowModified());
        EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("undo"))->text(), QStringLiteral("Undo Add ") + kind);
    }
}

TEST_F(TileEditWindowTest, DragUndoRedoByKeysAndTheCaptionMark) {
    load(definition({object("SphereA", 0.5f, 0.5f, 0, 10)}));
    QAction* undo = action("undo");
    QAction* redo = action("redo");
    EXPECT_FALSE(undo->isEnabled());
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0.5, 0.5);
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 0.6, 0.6);
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 0.75, 0.25);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0.75, 0.25);
    // A copy, not a reference: the undo and redo below rewrite the row, and this value has to stay
    // as it was after the drag.
    const TileObject moved = window.model().definition().row(1);
    EXPECT_NEAR(moved.x_pos, 0.75, 0.01);
    // Two moves and a release form one step, so a single undo goes back to the start and not to
    // the halfway point at 0.6.
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Move SphereA"));
    EXPECT_TRUE(window.isWindowModified());

    // Shortcuts with window scope fire only in the active window, and the focus is placed in the
    // list so that no text field is there to take the keys.
    window.activateWindow();
    object_list()->setFocus();
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    // Undo brings back the stored value itself, so the comparison is exact, with none of the
    // tolerance the drag needs.
    EXPECT_EQ(window.model().definition().row(1).x_pos, 0.5f);
    EXPECT_EQ(field(1)->text(), QStringLiteral(" .5"));
    // Back at the state that was read, the window no longer counts as modified, even though a step
    // can still be redone.
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(redo->text(), QStringLiteral("Redo Move SphereA"));
    // Ctrl+Shift+Z and Ctrl+Y both redo; each is tried after an undo.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.model().definition().row(1), moved);
    EXPECT_TRUE(window.isWindowModified());
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window.model().definition().row(1), moved);
    EXPECT_EQ(field(1)->text(), field_form(moved.x_pos));

    // Saved in place, then undone back to what was read: marked again.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.file_specs.size() == 1);  // only the Open
    EXPECT_FALSE(window.isWindowModified());
    TileDefinition saved;
    ASSERT_FALSE(read_tile_file(path(QStringLiteral("t.def")), saved).has_value());
    EXPECT_EQ(saved.row(1), moved);
    // The saved state is now the moved one, so undoing past it makes the window differ from the
    // file on disk.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window.isWindowModified());
}

TEST_F(TileEditWindowTest, TypedFieldIsOneStepAndUndoReachesItFromTheField) {
    load(definition({object("Light", 0.5f, 0.5f)}));
    click_list(0);
    field(1)->setFocus();
    field(1)->selectAll();
    // Four keys in one field merge into one step, and so do the four in the next field, which
    // makes 2 steps in the history and not 8.
    QTest::keyClicks(field(1), QStringLiteral("0.75"));
    QTest::keyClick(field(1), Qt::Key_Return);
    field(2)->selectAll();
    QTest::keyClicks(field(2), QStringLiteral("0.25"));
    EXPECT_EQ(window.model().history().count(), 2);
    EXPECT_EQ(action("undo")->text(), QStringLiteral("Undo Change Y pos of Light"));
    // Ctrl+Z in a field undoes the step, not the field's letters.
    QTest::keyClick(field(2), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.model().definition().row(1).y_pos, 0.5f);
    EXPECT_EQ(field(2)->text(), QStringLiteral(" .5"));
    // This undoes the change to X although the focus is in the Y field: the steps belong to the
    // window and not to the field that has the keys.
    QTest::keyClick(field(2), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.model().definition().row(1).x_pos, 0.5f);
    EXPECT_EQ(field(1)->text(), QStringLiteral(" .5"));
    EXPECT_FALSE(window.isWindowModified());
}

TEST_F(TileEditWindowTest, DeleteKeyDeletesTheSelectedObjectButNotFromAField) {
    load(numbered(3));
    click_list(1);
    field(0)->setFocus();
    // With the cursor before "O2", Delete removes the letter O. The object stays and is renamed to
    // "2", the name the undo text shows after it is deleted from the list.
    field(0)->setCursorPosition(0);
    QTest::keyClick(field(0), Qt::Key_Delete);
    EXPECT_EQ(list_texts(), (std::vector<QString>{"O1", "2", "O3"}));
    object_list()->setFocus();
    QTest::keyClick(object_list(), Qt::Key_Delete);
    EXPECT_EQ(list_texts(), (std::vector<QString>{"O1", "O3"}));
    EXPECT_EQ(action("undo")->text(), QStringLiteral("Undo Delete 2"));
}

TEST_F(TileEditWindowTest, ClickingTheSelectedObjectRefillsItsFields) {
    load(definition({object("Light", 0.5f, 0.5f)}));
    click_list(0);
    field(1)->selectAll();
    QTest::keyClicks(field(1), QStringLiteral("abc"));
    // The row is already current, so the list reports no change of row; the refill has to come
    // from the click itself. The press on the drawing further down must do the same.
    click_list(0);
    EXPECT_EQ(field(1)->text(), QStringLiteral(" .5"));
    field(1)->selectAll();
    QTest::keyClicks(field(1), QStringLiteral("abc"));
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0.5, 0.5);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0.5, 0.5);
    EXPECT_EQ(field(1)->text(), QStringLiteral(" .5"));
    // "abc" did not reach the object, and refilling the fields is no edit, so there is nothing to
    // save.
    EXPECT_FALSE(window.model().unsaved());
}

TEST_F(TileEditWindowTest, ClickingTheOpenFileReadsItAgain) {
    load(numbered(2));
    write_def(dir, QStringLiteral("t.def"), numbered(4));  // changed by another program
    click_file(QStringLiteral("t.def"));
    EXPECT_EQ(object_list()->count(), 4);
    EXPECT_TRUE(dialogs.questions.empty());
    // With unsaved edits the question comes first.
    action("add_sphere")->trigger();
    // The window holds 4 objects read and 1 added. The file now has 1, so a count of 5 means the
    // work was kept and 1 means the file was read again.
    write_def(dir, QStringLiteral("t.def"), numbered(1));
    dialogs.answers = {Dialogs::Answer::Cancel};
    click_file(QStringLiteral("t.def"));
    EXPECT_EQ(object_list()->count(), 5);
    dialogs.answers = {Dialogs::Answer::No};
    click_file(QStringLiteral("t.def"));
    EXPECT_EQ(object_list()->count(), 1);
    EXPECT_EQ(dialogs.questions.size(), 2u);
    // Reading a file starts a new history, so the sphere that was given up cannot be brought back
    // by undo.
    EXPECT_FALSE(action("undo")->isEnabled());
}

// Another program changes the open file: read again when nothing is
// unsaved; with unsaved edits a warning, and Save asks before replacing it.
TEST_F(TileEditWindowTest, TheOpenFileChangedOnDisk) {
    load(numbered(2));
    write_def(dir, QStringLiteral("t.def"), numbered(4));
    // The change is noticed from the event loop some time after the write, so the test polls for
    // up to 5 seconds instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.model().object_count() == 4; }, 5000));
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("read again")));
    EXPECT_EQ(object_list()->count(), 4);

    action("add_sphere")->trigger();
    write_def(dir, QStringLiteral("t.def"), numbered(1));
    // The other program's bytes, compared again after the cancelled save to show that the file was
    // not replaced.
    const QByteArray theirs = file_bytes(path(QStringLiteral("t.def")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window.statusBar()->currentMessage().contains(QStringLiteral("Save will ask")); }, 5000));
    // The 4 objects read and the added sphere are still there: with unsaved edits the window warns
    // and does not read the file.
    EXPECT_EQ(window.model().object_count(), 5);

    // Choices are button indices in the order checked below: 0 is Overwrite, 1 is Save As…, 2 is
    // Cancel.
    dialogs.choices = {2};  // Cancel
    EXPECT_FALSE(window.save());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked.front().text, QStringLiteral("t.def was changed by another program since it was read."));
    EXPECT_EQ(dialogs.asked.front().buttons,
              (QStringList{QStringLiteral("Overwrite"), QStringLiteral("Save As…"), QStringLiteral("Cancel")}));
    EXPECT_EQ(file_bytes(path(QStringLiteral("t.def"))), theirs);
    EXPECT_TRUE(window.isWindowModified());

    dialogs.choices = {0};  // Overwrite
    // Connected before the save, so that the check which follows it cannot be missed.
    QSignalSpy looked(&window.watched_file(), &WatchedFile::checked);
    EXPECT_TRUE(window.save());
    TileDefinition saved;
    ASSERT_FALSE(read_tile_file(path(QStringLiteral("t.def")), saved).has_value());
    EXPECT_EQ(saved.object_count, 5);
    // Our own save is no change: once the watcher has looked at the file,
    // nothing was read again, and the next Save asks nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return looked.count() > 0; }, 5000));
    EXPECT_EQ(window.model().object_count(), 5);
    EXPECT_TRUE(window.model().history().canUndo());  // a read would start a new history
    EXPECT_TRUE(window.save());
    // One question for the cancelled save and one for the overwrite; the last save added none.
    EXPECT_EQ(dialogs.asked.size(), 2u);
}

}  // namespace

// The grid dots take the colour of the last object drawn after every kind
// of selection: a click in the list, the list's arrow keys, a press on the
// drawing; and go back once it is not selected.
TEST_F(TileEditWindowTest, TheDotsFollowTheLastObjectHoweverItIsSelected) {
    load(definition({object("Light", 0.2f, 0.8f), object("Smoke", 0.7f, 0.8f)}));
    // Reads the pixel of the grid dot at (0.5, 0.5), which lies clear of both objects at y 0.8.
    // The picture is fetched at each call, because a new selection redraws it.
    const auto dots = [&] {
        const QPointF p = view_widget()->surface().to_pixels(0.5, 0.5);
        return view_widget()->surface().kept_image().pixelColor(QPoint(int(p.x()), int(p.y())));
    };
    EXPECT_EQ(dots(), tile_colors::normal);
    // The order matters, since each case starts from the selection the one before left: Up goes
    // from row 1 to row 0, and Down goes back to row 1.
    const struct {
        const char* how;
        std::function<void()> select;
        QColor dots;
    } cases[] = {
        {"a click on the last", [&] { click_list(1); }, tile_colors::selected},
        {"the Up key", [&] { QTest::keyClick(object_list(), Qt::Key_Up); }, tile_colors::normal},
        {"the Down key", [&] { QTest::keyClick(object_list(), Qt::Key_Down); }, tile_colors::selected},
        {"a press on the first",
         [&] {
             mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0.2, 0.8);
             mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0.2, 0.8);
         },
         tile_colors::normal},
        {"a press on the last",
         [&] {
             mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0.7, 0.8);
             mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0.7, 0.8);
         },
         tile_colors::selected},
    };
    for (const auto& c : cases) {
        c.select();
        EXPECT_EQ(dots(), c.dots) << c.how;
    }
}

// A file the list comes to by the arrow keys is read as a click reads it;
// one that is not read (the question cancelled, the file unreadable) puts
// the list back on the file the window holds.
TEST_F(TileEditWindowTest, AFileTheArrowKeysReachIsReadOrTheListGoesBack) {
    // Written before a.def is loaded, so that all three are listed and Down leads from a.def to
    // b.def and then to c.def.
    write_def(dir, QStringLiteral("b.def"), numbered(3));
    write_def(dir, QStringLiteral("c.def"), numbered(1));
    load(numbered(2), QStringLiteral("a.def"));
    file_list()->setFocus();
    QTest::keyClick(file_list(), Qt::Key_Down);
    EXPECT_EQ(window.model().current_path(), path(QStringLiteral("b.def")));
    EXPECT_EQ(object_list()->count(), 3);

    // Gives b.def an unsaved fourth object, so that moving on to c.def has to ask.
    action("add_sphere")->trigger();
    dialogs.answers = {Dialogs::Answer::Cancel};
    QTest::keyClick(file_list(), Qt::Key_Down);
    EXPECT_EQ(window.model().current_path(), path(QStringLiteral("b.def")));
    EXPECT_EQ(object_list()->count(), 4);
    // The key had already moved the list to c.def when the question came, so Cancel must move it
    // back to the file that is still open.
    ASSERT_NE(file_list()->currentItem(), nullptr);
    EXPECT_EQ(file_list()->currentItem()->text(), QStringLiteral("b.def"));
    EXPECT_EQ(dialogs.questions.size(), 1u);

    // No gets past the question this time, so what stops the change is c.def itself, which is
    // overwritten with text that is no tile.
    dialogs.answers = {Dialogs::Answer::No};
    QFile broken(path(QStringLiteral("c.def")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a tile\n");
    broken.close();
    // Down reaches c.def again because the list went back to b.def after the cancelled try. After
    // the failed read it has to return there once more, with the reason in the status bar.
    QTest::keyClick(file_list(), Qt::Key_Down);
    EXPECT_EQ(file_list()->currentItem()->text(), QStringLiteral("b.def"));
    EXPECT_FALSE(window.statusBar()->currentMessage().isEmpty());
}
