/*
 * Drives a TileEditModel the way its window would, with field edits, list selections, mouse
 * presses, drags, file reads and saves, and checks the definition, field texts, selection and undo
 * history that result. Most tests write a definition to a temporary folder, read it into the
 * model, act on it, and compare the rows as well as the change flags the calls return. List
 * indices start at 0 with -1 for no selection, while definition rows and picked objects start at 1
 * with 0 for none, so list entry i is row i + 1. Mouse positions are in tile units with Y growing
 * upwards, and a new view is centred on (0.5, 0.5) with a span of 2.
 */
#include "tile/tile_edit_model.h"

#include "tile/number_text.h"
#include "tile_edit_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tile_edit_test;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder and a
// new model. Within one test the model lives on, and a loop over cases must load again or undo
// what the last case did.
class TileEditModelTest : public ::testing::Test {
protected:
    // The model after reading `def` from a file.
    void load(const TileDefinition& def, const QString& name = QStringLiteral("t.def")) {
        // read_file returns an error text on failure and an empty optional on success. The null
        // second argument means this caller does not want the change flags.
        const auto error = model.read_file(write_def(dir, name, def), nullptr);
        // ASSERT returns from this helper only, not from the calling test. After a failed read the
        // test goes on with the model as it was, so the first failure reported is the one to look
        // at.
        ASSERT_FALSE(error.has_value()) << error->toStdString();
    }
    // Object names in table order. Rows are numbered from 1, so the loop runs from 1 up to and
    // including the count, and an empty table gives an empty list.
    std::vector<QByteArray> names() const {
        std::vector<QByteArray> out;
        for (int i = 1; i <= model.object_count(); ++i) out.push_back(model.definition().row(i).name);
        return out;
    }

    // Holds the files of one test and is removed with the fixture. Loads that use the default name
    // overwrite the same t.def.
    QTemporaryDir dir;
    TileEditModel model;
};

TEST_F(TileEditModelTest, SelectingFillsTheFieldsInFieldFormAndKeepsWhatTheyShow) {
    TileDefinition def = definition({object("Sphere", 0.5f, -0.25f, 10, 1, 0, 0, 0)});
    load(def);
    // A number with more than 7 significant digits, as a drag leaves it.
    ASSERT_EQ(model.mouse_down(1, 0.5, -0.25) & TileEditModel::Selection, TileEditModel::Selection);
    // The press was exactly on the object's position, so there is no offset to the pointer and the
    // object lands on the pointer's own value. During the drag that value is not yet rounded to 7
    // digits; the release does that.
    model.mouse_move(1, 0.123456789, -0.25);
    model.mouse_down(2, 0, 0);  // clear the selection without the release fill
    EXPECT_EQ(model.definition().row(1).x_pos, 0.123456789f);

    // Filling the fields must not write back into the row. If the text were cut to 7 digits and
    // parsed again, X would become 0.1234568 and the comparisons below would fail.
    model.select(0);
    // The field carries as many digits as the value needs to stay itself.
    const std::array<QString, 8> expected = {"Sphere", " .12345679", "-.25", " 10", " 1", " 0", " 0", " 0"};
    EXPECT_EQ(model.fields(), expected);
    EXPECT_EQ(model.definition().row(1).x_pos, 0.123456789f);
    EXPECT_EQ(model.definition().row(1).name, "Sphere");
}

TEST_F(TileEditModelTest, SelectingAnObjectReadFromAFileChangesNothing) {
    // 7-digit values read from a file come back unchanged through their texts.
    load(definition({object("Road", 0.3333333f, 1e-5f, 9.999999e-4f, 12345670, 3.141593f, -2.5f, 0.1f)}));
    // Selecting turns each value into text. The model stays clean only if no text is taken as an
    // edit, also for awkward values such as 1e-5 or 12345670.
    model.select(0);
    EXPECT_FALSE(model.unsaved());
}

TEST_F(TileEditModelTest, FieldTextsThatAreNotNumbersKeepTheValue) {
    load(definition({object("Light", 0.5f, 0.5f)}));
    model.select(0);
    struct Case {
        const char* text;
        float stored;
    };
    // A text must be a number as a whole to be stored: "1.5x" is refused although it starts with
    // one, and 1e39 is refused because it exceeds the float range of about 3.4e38. Blanks around a
    // number, a missing leading zero and an exponent are accepted.
    const Case cases[] = {
        {"abc", 0.5f},     {"", 0.5f},       {"-", 0.5f},        {"1.5x", 0.5f}, {"1e39", 0.5f},
        {" 2.25 ", 2.25f}, {"-.75", -0.75f}, {"1.5E+01", 15.0f}, {"0", 0.0f},
    };
    for (const Case& c : cases) {
        // Puts the value back to 0.5 before each case, so that a refused text is seen to keep 0.5
        // and not the number left by the case before.
        model.edit_field(1, QStringLiteral("0.5"));
        EXPECT_EQ(model.edit_field(1, QString::fromLatin1(c.text)), TileEditModel::Drawing) << c.text;
        EXPECT_EQ(model.definition().row(1).x_pos, c.stored) << c.text;
        // The field keeps the text exactly as typed, even when it is refused. Reformatting it here
        // would get in the way of someone halfway through typing "-" or "1.5".
        EXPECT_EQ(model.fields()[1], QString::fromLatin1(c.text));
    }
}

TEST_F(TileEditModelTest, NameFieldRenamesTheObjectAndItsListEntry) {
    load(definition({object("Light", 0.5f, 0.5f)}));
    model.select(0);
    EXPECT_EQ(model.edit_field(0, QStringLiteral("Smok")), TileEditModel::ListEntry | TileEditModel::Drawing);
    EXPECT_EQ(model.list_text(0), QStringLiteral("Smok"));
    EXPECT_EQ(model.definition().row(1).name, "Smok");
}

TEST_F(TileEditModelTest, FieldsChangeNothingWhileNothingIsSelected) {
    load(definition({object("Light", 0.5f, 0.5f)}));
    // Index 0 is the name and 1 to 7 are the numbers. With no selection there is no row to write
    // to, so each edit returns None and adds no step.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(model.edit_field(i, QStringLiteral("7")), TileEditModel::None);
    EXPECT_FALSE(model.unsaved());
}

TEST_F(TileEditModelTest, UnsavedFollowsTheHistorysCleanState) {
    load(definition({object("Light", 0.5f, 0.5f)}));
    model.select(0);
    // Typed back to what was read within one field: no step is left.
    model.edit_field(2, QStringLiteral("0.75"));
    EXPECT_TRUE(model.unsaved());
    model.edit_field(2, QStringLiteral("0.5"));
    EXPECT_FALSE(model.unsaved());
    // Typing merges into one step, and a step that ends at its starting value is dropped. From 0.5
    // to 0.75 and back to 0.5 leaves a count of 0, not a step that does nothing.
    EXPECT_EQ(model.history().count(), 0);

    model.add(TileObjectKind::sphere);
    EXPECT_TRUE(model.unsaved());
    model.history().undo();
    EXPECT_FALSE(model.unsaved());
    model.history().redo();
    EXPECT_TRUE(model.unsaved());
    // Saving moves the clean mark to the present place in the history. From here the state with
    // the added sphere is the clean one, and undoing the add makes the model unsaved.
    ASSERT_FALSE(model.save_file(QDir(dir.path()).filePath(QStringLiteral("t.def")), nullptr).has_value());
    EXPECT_FALSE(model.unsaved());
    // Undone past the save, the definition differs from the file again.
    model.history().undo();
    EXPECT_TRUE(model.unsaved());
    model.history().redo();
    EXPECT_FALSE(model.unsaved());
    // A read starts a new history.
    load(numbered(2));
    EXPECT_FALSE(model.history().canUndo());
    EXPECT_FALSE(model.unsaved());
}

// Each kind of step puts back the table and the selection, and tells the
// window; Redo makes it again.
TEST_F(TileEditModelTest, EachStepUndoesAndRedoes) {
    struct Case {
        const char* undo_text;
        std::function<void(TileEditModel&)> step;
    };
    const Case cases[] = {
        {"Change X pos of O2",
         [](TileEditModel& m) {
             m.select(1);
             m.edit_field(1, QStringLiteral("0.75"));
         }},
        {"Rename O2",
         [](TileEditModel& m) {
             m.select(1);
             m.edit_field(0, QStringLiteral("Smoke"));
         }},
        {"Move O2",
         [](TileEditModel& m) {
             m.mouse_down(1, 0.2, 0.5);
             m.mouse_move(1, 0.9, 0.1);
             m.mouse_move(1, 0.7, 0.3);
             m.mouse_up(1, 0.7, 0.3);
         }},
        {"Add Thermal", [](TileEditModel& m) { m.add(TileObjectKind::thermal); }},
        {"Delete O2",
         [](TileEditModel& m) {
             m.select(1);
             m.remove();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.undo_text);
        load(numbered(3));
        // Selects O1 so that the steps below, which are about O2 or a new object, also change the
        // selection. Selecting is not a step itself, which the count of 1 further down relies on.
        model.select(0);
        const TileDefinition before = model.definition();
        c.step(model);
        const TileDefinition after = model.definition();
        const int selected_after = model.selected();
        const auto fields_after = model.fields();
        // Holds for the move too: its press, two mouse moves and release make a single step from
        // the first position to the last.
        ASSERT_EQ(model.history().count(), 1);
        EXPECT_EQ(model.history().undoText(), QString::fromLatin1(c.undo_text));

        TileEditModel::Changes told = TileEditModel::None;
        // The callback is the only way the window learns of an undo or redo, since those are
        // called on the history and return no change flags.
        model.on_restored = [&](TileEditModel::Changes changes) { told = changes; };
        model.history().undo();
        EXPECT_EQ(model.definition().object_count, before.object_count);
        EXPECT_EQ(model.definition().rows, before.rows);
        EXPECT_EQ(told & (TileEditModel::List | TileEditModel::Fields | TileEditModel::Drawing),
                  TileEditModel::List | TileEditModel::Fields | TileEditModel::Drawing);
        // The fields show the object the step was about.
        if (model.selected() >= 0) {
            EXPECT_EQ(model.fields()[0], model.list_text(model.selected()));
        }

        model.history().redo();
        EXPECT_EQ(model.definition().rows, after.rows);
        EXPECT_EQ(model.selected(), selected_after);
        EXPECT_EQ(model.fields()[0], fields_after[0]);
        if (selected_after >= 0) {
            // X is compared with the field form of the stored value and not with fields_after,
            // because after an edit the field holds the typed "0.75" while a redo fills it with "
            // .75".
            EXPECT_EQ(model.fields()[1], field_form(model.definition().row(selected_after + 1).x_pos));
        }
        // The callback refers to a variable of this loop pass. It must be gone before the pass
        // ends, or a later undo or redo would write to a dead variable.
        model.on_restored = nullptr;
    }
}

TEST_F(TileEditModelTest, KeystrokesInOneFieldMergeUntilCommitted) {
    load(numbered(2));
    model.select(0);
    for (const char* text : {"0", "0.", "0.7", "0.75"}) model.edit_field(1, QString::fromLatin1(text));
    EXPECT_EQ(model.history().count(), 1);
    // Closes the open step, so the next edit starts a new one even though it is in the same field
    // of the same object.
    model.commit_field();
    model.edit_field(1, QStringLiteral("0.8"));
    EXPECT_EQ(model.history().count(), 2);
    // Another field, another object, or a selection in between: new steps.
    model.edit_field(2, QStringLiteral("0.1"));
    EXPECT_EQ(model.history().count(), 3);
    model.select(1);
    model.edit_field(2, QStringLiteral("0.2"));
    // Selecting the object that is already selected also ends the merging. Without that, 0.2 and
    // 0.3 would share a step and the count would be 4.
    model.select(1);
    model.edit_field(2, QStringLiteral("0.3"));
    EXPECT_EQ(model.history().count(), 5);

    // Four undos take back Y 0.3, Y 0.2, Y 0.1 and X 0.8 in that order. What remains is the first
    // merged step, so X of the first object is 0.75 and Y of the second is its original 0.5.
    model.history().undo();
    model.history().undo();
    model.history().undo();
    model.history().undo();
    EXPECT_EQ(model.definition().row(1).x_pos, 0.75f);
    EXPECT_EQ(model.definition().row(2).y_pos, 0.5f);
    model.history().undo();
    EXPECT_EQ(model.definition().row(1).x_pos, 0.1f);
    EXPECT_EQ(model.fields()[1], QStringLiteral(" .1"));
}

TEST_F(TileEditModelTest, SelectingTheSelectedObjectAgainRefillsItsFields) {
    load(definition({object("Light", 0.5f, 0.5f)}));
    model.select(0);
    model.edit_field(1, QStringLiteral("abc"));
    // Selecting again is not skipped as "no change": it replaces a refused text with the stored
    // value. A press on the object in the picture does the same.
    EXPECT_EQ(model.select(0) & TileEditModel::Fields, TileEditModel::Fields);
    EXPECT_EQ(model.fields()[1], QStringLiteral(" .5"));
    model.edit_field(1, QStringLiteral("abc"));
    model.mouse_down(1, 0.5, 0.5);
    EXPECT_EQ(model.fields()[1], QStringLiteral(" .5"));
    EXPECT_FALSE(model.unsaved());
}

// Each kind is added at the centre of the view, named after its kind,
// selected with its fields shown, and sized to be seen at the zoom.
TEST_F(TileEditModelTest, AddOfEachKind) {
    struct Case {
        TileObjectKind kind;
        const char* name;
    };
    const Case cases[] = {
        {TileObjectKind::sphere, "Sphere"}, {TileObjectKind::light, "Light"}, {TileObjectKind::thermal, "Thermal"},
        {TileObjectKind::smoke, "Smoke"},   {TileObjectKind::array, "Array"}, {TileObjectKind::road, "Road"},
        {TileObjectKind::patch, "Patch"},   {TileObjectKind::other, "Other"},
    };
    load(numbered(2));
    // The press hits no object, so the drag pans, and the centre moves against the pointer: 0.5 -
    // 0.2 = 0.3 and 0.5 - 0.3 = 0.2. Away from the default centre, a new object placed at a fixed
    // (0.5, 0.5) would be noticed.
    model.mouse_down(1, 0.9, 0.9);  // pan to (0.3, 0.2)
    model.mouse_move(1, 1.1, 1.2);
    ASSERT_FLOAT_EQ(model.view().centre_x, 0.3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int count = model.object_count();
        const auto changes = model.add(c.kind);
        EXPECT_EQ(changes & (TileEditModel::List | TileEditModel::Selection | TileEditModel::Fields),
                  TileEditModel::List | TileEditModel::Selection | TileEditModel::Fields);
        ASSERT_EQ(model.object_count(), count + 1);
        const TileObject& o = model.definition().row(count + 1);
        EXPECT_EQ(o.name, c.name);
        // The kind is read from the name, so the name given to a new object must lead back to the
        // kind that was asked for.
        EXPECT_EQ(object_kind(o.name), c.kind);
        EXPECT_EQ(model.selected(), count);
        EXPECT_EQ(model.fields()[0], QString::fromLatin1(c.name));
        EXPECT_EQ(model.fields()[1], field_form(o.x_pos));
        // At the centre (a road starts a little left of it and runs through).
        if (c.kind == TileObjectKind::road || c.kind == TileObjectKind::patch) {
            EXPECT_LT(o.x_pos, model.view().centre_x);
            // For a road or patch z_pos is used as a length along X, so x_pos + z_pos is its far
            // end. The centre must lie strictly between the two ends.
            EXPECT_GT(o.x_pos + o.z_pos, model.view().centre_x);
        } else {
            EXPECT_FLOAT_EQ(o.x_pos, model.view().centre_x);
        }
        EXPECT_FLOAT_EQ(o.y_pos, model.view().centre_y);
    }
    // Sizes follow the zoom: a tenth of the view for a sphere's diameter.
    EXPECT_FLOAT_EQ(model.definition().row(3).s, 20.0f);
    model.mouse_down(2, 0, 0);
    model.mouse_move(2, 0, 1.5);  // span 0.5
    model.add(TileObjectKind::sphere);
    const TileObject& small = model.definition().row(model.object_count());
    EXPECT_EQ(small.name, "Sphere2");
    EXPECT_FLOAT_EQ(small.s, 5.0f);
}

TEST_F(TileEditModelTest, NewNamesAreNumberedWhenTaken) {
    EXPECT_EQ(new_object_name(definition({object("Light", 0, 0)}), TileObjectKind::sphere), "Sphere");
    EXPECT_EQ(new_object_name(definition({object("Sphere", 0, 0)}), TileObjectKind::sphere), "Sphere2");
    // The lowest free number is taken, not one more than the highest: with Sphere, Sphere2 and
    // Sphere4 present the next is Sphere3. The plain name counts as the first, so there is no
    // Sphere1.
    EXPECT_EQ(new_object_name(definition({object("Sphere", 0, 0), object("Sphere2", 0, 0), object("Sphere4", 0, 0)}),
                              TileObjectKind::sphere),
              "Sphere3");
    // Only the objects count, not rows beyond them.
    TileDefinition def = definition({object("Road", 0, 0)});
    def.object_count = 0;
    EXPECT_EQ(new_object_name(def, TileObjectKind::road), "Road");
}

TEST_F(TileEditModelTest, FrontViewAddsAtTheViewsHeight) {
    model.set_top_view(false);
    model.add(TileObjectKind::light);
    model.add(TileObjectKind::road);
    const TileObject& light = model.definition().row(1);
    // In the front view the vertical axis shows Z, so the view's centre height goes into z_pos,
    // and y_pos, which this view cannot show, gets 0.5.
    EXPECT_EQ(light.z_pos, model.view().centre_y);
    EXPECT_EQ(light.y_pos, 0.5f);
    const TileObject& road = model.definition().row(2);
    // A road's z_pos is already its length, so its height is set through sz at 0.005 tile units
    // each: a centre at 0.5 needs sz = 100.
    EXPECT_FLOAT_EQ(road.sz * 0.005f, model.view().centre_y);  // the height a front view shows
}

TEST_F(TileEditModelTest, AddStopsAt200AndDeleteAtNone) {
    EXPECT_FALSE(model.can_delete());
    EXPECT_EQ(model.remove(), TileEditModel::None);
    EXPECT_EQ(model.object_count(), 0);
    for (int i = 0; i < TileDefinition::kMaxObjects; ++i) model.add(TileObjectKind::light);
    EXPECT_EQ(model.object_count(), 200);
    // The first light is plain "Light" and numbering goes on from 2, so the 200th object carries
    // the number 200.
    EXPECT_EQ(model.definition().row(200).name, "Light200");
    EXPECT_FALSE(model.can_add());
    EXPECT_EQ(model.add(TileObjectKind::light), TileEditModel::None);
    EXPECT_EQ(model.object_count(), 200);
    // Only the 200 adds that succeeded are steps. The delete on the empty table and the add on the
    // full one return None and leave the history alone.
    EXPECT_EQ(model.history().count(), 200);
}

TEST_F(TileEditModelTest, DeleteCases) {
    struct Case {
        const char* what;
        int count;
        int selected;
        std::vector<QByteArray> names_after;
        int selected_after;
        QString name_field_after;
        QString x_field_after;
    };
    // The selection keeps its index, not its object: deleting entry 2 of O1 to O5 leaves index 2,
    // which is now O4 with X .4. If the index no longer exists it becomes -1 and the fields go
    // empty. With nothing selected, entry 0 is deleted and the selection stays -1.
    const std::vector<Case> cases = {
        {"third of five", 5, 2, {"O1", "O2", "O4", "O5"}, 2, "O4", " .4"},
        {"nothing selected deletes the first", 3, -1, {"O2", "O3"}, -1, "", ""},
        {"the last entry leaves nothing selected", 3, 2, {"O1", "O2"}, -1, "", ""},
        {"the only object", 1, 0, {}, -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(numbered(c.count));
        model.select(c.selected);
        model.remove();
        EXPECT_EQ(names(), c.names_after);
        EXPECT_EQ(model.selected(), c.selected_after);
        EXPECT_EQ(model.fields()[0], c.name_field_after);
        EXPECT_EQ(model.fields()[1], c.x_field_after);
    }
}

TEST_F(TileEditModelTest, DeleteWithAFullTableStaysWithinIt) {
    // With all 200 rows in use there is no row after the last to move up, so closing the gap must
    // stop at the end of the table.
    load(numbered(200));
    model.select(199);
    model.remove();
    EXPECT_EQ(model.object_count(), 199);
    EXPECT_EQ(model.selected(), -1);
    model.select(0);
    model.remove();
    EXPECT_EQ(model.object_count(), 198);
    // After O200 and O1 are gone, O2 sits in row 1 and O199 in row 198. Row 199, just past the
    // count, must be blank and not a leftover copy of O199.
    EXPECT_EQ(model.definition().row(198).name, "O199");
    EXPECT_EQ(model.definition().row(199), TileObject{});
}

// The press measures in the picture's pixels: a light's mark, 0.02 tile
// units each way, is picked a few pixels around it at any zoom.
TEST_F(TileEditModelTest, APressPicksWhatThePictureShowsUnderItAtEveryZoom) {
    load(definition({object("Light", 0.5f, 0.5f)}));
    model.set_picture_size(QSize(400, 400));
    struct Case {
        float span;
        double x;  // the press, at Y 0.51 (above the name, which starts below the mark)
        int row;
    };
    // Span 2: 200 pixels a unit, the mark 4 pixels each way; span 0.5: 800, 16.
    const Case cases[] = {
        {2.0f, 0.52, 1}, {2.0f, 0.533, 1}, {2.0f, 0.545, 0}, {0.5f, 0.52, 1}, {0.5f, 0.523, 1}, {0.5f, 0.53, 0},
    };
    for (const Case& c : cases) {
        // Zoom to the span with the right button: press at 0, move by the difference.
        model.mouse_down(2, 0, 0);
        model.mouse_move(2, 0, model.view().span - c.span);
        ASSERT_FLOAT_EQ(model.view().span, c.span);
        EXPECT_EQ(model.pick(c.x, 0.51), c.row) << c.span << " " << c.x;
    }
}

// A press anywhere on a box picks it, and the drag keeps the point pressed
// under the pointer: the object moves by the pointer's way, not to it.
TEST_F(TileEditModelTest, ADragMovesTheObjectByThePointersWay) {
    load(definition({object("Garden", 0.5f, 0.5f, 0, 0, 80, 0, 80), object("Light", 0.9f, 0.9f)}));
    // The press is 0.3 left of and 0.2 below the garden's position. The pointer then goes by
    // (+0.05, -0.2), so the garden ends at (0.55, 0.3); jumping to the pointer would give (0.25,
    // 0.1).
    model.mouse_down(1, 0.2, 0.3);  // inside the garden, far from its middle
    ASSERT_EQ(model.selected(), 0);
    model.mouse_move(1, 0.25, 0.1);
    model.mouse_up(1, 0.25, 0.1);
    EXPECT_FLOAT_EQ(model.definition().row(1).x_pos, 0.55f);
    EXPECT_FLOAT_EQ(model.definition().row(1).y_pos, 0.3f);
    EXPECT_EQ(model.definition().row(2), object("Light", 0.9f, 0.9f));
    EXPECT_EQ(model.history().undoText(), QStringLiteral("Move Garden"));
}

TEST_F(TileEditModelTest, FrontViewPicksAndDragsByZ) {
    load(definition({object("Light", 0.5f, 0.9f, 0.1f)}));
    model.set_top_view(false);
    // Y is 0.9 but Z is 0.1, so in the front view nothing is drawn at height 0.9 and the pick
    // gives 0.
    EXPECT_EQ(model.pick(0.5f, 0.9f), 0);
    model.mouse_down(1, 0.5, 0.1);
    ASSERT_EQ(model.view().grabbed_object, 1);
    model.mouse_move(1, 0.25, 0.75);
    model.mouse_up(1, 0.25, 0.75);
    const TileObject& o = model.definition().row(1);
    EXPECT_EQ(o.x_pos, 0.25f);
    // A drag in the front view changes X and Z only. Y is not visible there and must keep its
    // value.
    EXPECT_EQ(o.y_pos, 0.9f);
    EXPECT_EQ(o.z_pos, 0.75f);
}

TEST_F(TileEditModelTest, DragThenReleaseFillsPositionFields) {
    load(definition({object("Sphere", 0.5f, 0.5f, 0.5f, 10)}));
    model.mouse_down(1, 0.51, 0.49);
    // Pressed 0.01 off the position on both axes; the pointer's way of (-0.2, +0.2) takes the
    // object from (0.5, 0.5) to (0.3, 0.7).
    model.mouse_move(1, 0.31, 0.69);
    EXPECT_FLOAT_EQ(model.definition().row(1).x_pos, 0.3f);
    EXPECT_EQ(model.fields()[1], QStringLiteral(" .5"));  // not during the drag
    EXPECT_EQ(model.mouse_up(1, 0.31, 0.69), TileEditModel::Fields | TileEditModel::Drawing);
    EXPECT_EQ(model.fields()[1], QStringLiteral(" .3"));
    EXPECT_EQ(model.fields()[2], QStringLiteral(" .7"));
    EXPECT_EQ(model.fields()[3], QStringLiteral(" .5"));
    EXPECT_EQ(model.fields()[4], QStringLiteral(" 10"));
    EXPECT_TRUE(model.unsaved());
    // The pointer leaves 7 significant digits.
    model.mouse_down(1, 0.3, 0.7);
    model.mouse_move(1, 0.123456789, 0.987654321);
    model.mouse_up(1, 0.123456789, 0.987654321);
    // The release rounds the dragged position, so 0.123456789 is stored as 0.1234568 and the field
    // shows just those digits.
    EXPECT_EQ(model.definition().row(1).x_pos, 0.1234568f);
    EXPECT_EQ(model.fields()[1], QStringLiteral(" .1234568"));
    EXPECT_EQ(model.fields()[2], QStringLiteral(" .9876543"));
}

TEST_F(TileEditModelTest, PressOnEmptySpaceOrRightPressClearsTheSelection) {
    load(definition({object("Sphere", 0.5f, 0.5f)}));
    for (int button : {1, 2}) {
        model.select(0);
        // The left press goes to X 0.9, where there is nothing. The right press is right on the
        // sphere and still clears the selection, because that button zooms and never grabs.
        model.mouse_down(button, button == 1 ? 0.9 : 0.5, 0.5);
        EXPECT_EQ(model.selected(), -1);
        EXPECT_EQ(model.view().grabbed_object, 0);
        EXPECT_EQ(model.fields()[0], QString());
        // Nothing was grabbed, so the release has no fields to fill and no step to finish.
        EXPECT_EQ(model.mouse_up(button, 0.5, 0.5), TileEditModel::None);
    }
}

TEST_F(TileEditModelTest, LeftDragOnEmptySpacePans) {
    model.mouse_down(1, 0.2, 0.2);
    model.mouse_move(1, 0.3, 0.4);
    EXPECT_FLOAT_EQ(model.view().centre_x, 0.4f);
    EXPECT_FLOAT_EQ(model.view().centre_y, 0.3f);
    EXPECT_EQ(model.view().span, 2.0f);
    // The button argument of a move is a set of bits, 1 for left and 2 for right. With neither bit
    // set the move does nothing, even after a press.
    EXPECT_EQ(model.mouse_move(4, 0.9, 0.9), TileEditModel::None);
    EXPECT_EQ(model.mouse_move(0, 0.9, 0.9), TileEditModel::None);
}

TEST_F(TileEditModelTest, RightDragZoomsAndSpanStaysPositive) {
    model.mouse_down(2, 0.5, 0.5);
    model.mouse_move(2, 0.5, 0.8);  // up: smaller span
    EXPECT_FLOAT_EQ(model.view().span, 1.7f);
    // Both bits are set and right wins. The pointer is now 0.3 below the press, so the span is 2 +
    // 0.3 = 2.3.
    model.mouse_move(3, 0.5, 0.2);  // right with left still zooms
    EXPECT_FLOAT_EQ(model.view().span, 2.3f);
    // The sum would give 2 - 9.5 = -7.5. The span is held at kMinSpan, since a zero or negative
    // span would break or mirror the picture's scale.
    model.mouse_move(2, 0.5, 10);
    EXPECT_EQ(model.view().span, TileEditModel::kMinSpan);
    EXPECT_EQ(model.view().centre_x, 0.5f);
}

TEST_F(TileEditModelTest, ReadErrorLeavesEverythingAsItWas) {
    load(numbered(3));
    model.select(1);
    const TileDefinition before = model.definition();
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("missing.def"));
    TileEditModel::Changes changes = TileEditModel::None;
    const auto error = model.read_file(missing, &changes);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(QStringLiteral("missing.def"))) << error->toStdString();
    EXPECT_EQ(changes, TileEditModel::None);
    // The read must not touch the model until it has succeeded: objects, selection and current
    // path all stay those of the earlier file.
    EXPECT_TRUE(same_objects(model.definition(), before));
    EXPECT_EQ(model.selected(), 1);
    EXPECT_TRUE(model.current_path().endsWith(QStringLiteral("t.def")));
}

TEST_F(TileEditModelTest, SaveMakesNamesReadAsWrittenAndBecomesTheCurrentFile) {
    model.add(TileObjectKind::other);
    // A name with a blank is not kept in the file as it stands, so saving first changes it to
    // Big_Sphere in the model too. Otherwise the model and the file read back would differ
    // although the model counts as saved.
    model.edit_field(0, QStringLiteral("Big Sphere"));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("new.def"));
    TileEditModel::Changes changes = TileEditModel::None;
    ASSERT_FALSE(model.save_file(path, &changes).has_value());
    EXPECT_EQ(model.current_path(), path);
    EXPECT_EQ(model.list_text(0), QStringLiteral("Big_Sphere"));
    EXPECT_EQ(model.fields()[0], QStringLiteral("Big_Sphere"));
    EXPECT_TRUE(changes & TileEditModel::List);
    EXPECT_FALSE(model.unsaved());

    TileDefinition back;
    ASSERT_FALSE(read_tile_file(path, back).has_value());
    EXPECT_TRUE(same_objects(back, model.definition()));
    // The new form of the name is a step of its own, before the clean state.
    model.history().undo();
    EXPECT_EQ(model.list_text(0), QStringLiteral("Big Sphere"));
    EXPECT_TRUE(model.unsaved());
}

TEST_F(TileEditModelTest, FailedSaveKeepsTheTargetAndTheUnsavedState) {
    load(numbered(2));
    model.add(TileObjectKind::array);
    const QString bad = QDir(dir.path()).filePath(QStringLiteral("no/such/folder/x.def"));
    const auto reason = model.save_file(bad, nullptr);
    EXPECT_TRUE(reason.has_value());
    // Neither the clean mark nor the current path may move before the file is written; otherwise
    // the added array would be taken as saved, and the path would name a file that does not exist.
    EXPECT_TRUE(model.unsaved());
    EXPECT_TRUE(model.current_path().endsWith(QStringLiteral("t.def")));
}

}  // namespace

// Shift (or Ctrl) with a press adds an object to the selection or takes it
// out; a drag of any selected one moves them all, one step of the history,
// which Undo takes back whole, the selection with it.
TEST_F(TileEditModelTest, SelectedObjectsMoveTogetherAsOneStep) {
    load(definition({object("Light", 0.2f, 0.2f), object("Smoke", 0.5f, 0.5f), object("Light2", 0.8f, 0.8f)}));
    model.mouse_down(1, 0.2, 0.2);
    model.mouse_up(1, 0.2, 0.2);
    model.mouse_down(1, 0.8, 0.8, true);
    model.mouse_up(1, 0.8, 0.8);
    // The selection is listed in ascending order, whatever the order of the presses. selected() is
    // the one pressed last, and the fields show that object.
    EXPECT_EQ(model.selection(), (std::vector<int>{0, 2}));
    EXPECT_EQ(model.selected(), 2);
    EXPECT_EQ(model.fields()[0], QStringLiteral("Light2"));
    EXPECT_EQ(model.history().count(), 0);

    // Drag the first: the second selected one follows, the middle stays.
    model.mouse_down(1, 0.2, 0.2);
    EXPECT_EQ(model.selection(), (std::vector<int>{0, 2}));
    EXPECT_EQ(model.selected(), 0);
    model.mouse_move(1, 0.25, 0.3);
    model.mouse_move(1, 0.3, 0.1);
    EXPECT_EQ(model.mouse_up(1, 0.3, 0.1), TileEditModel::Fields | TileEditModel::Drawing);
    // Both objects move by the pointer's whole way from the press, (+0.1, -0.1): (0.2, 0.2)
    // becomes (0.3, 0.1) and (0.8, 0.8) becomes (0.9, 0.7).
    EXPECT_FLOAT_EQ(model.definition().row(1).x_pos, 0.3f);
    EXPECT_FLOAT_EQ(model.definition().row(1).y_pos, 0.1f);
    EXPECT_FLOAT_EQ(model.definition().row(3).x_pos, 0.9f);
    EXPECT_FLOAT_EQ(model.definition().row(3).y_pos, 0.7f);
    EXPECT_EQ(model.definition().row(2), object("Smoke", 0.5f, 0.5f));
    ASSERT_EQ(model.history().count(), 1);
    EXPECT_EQ(model.history().undoText(), QStringLiteral("Move 2 objects"));

    // Selects something else first, so that the undo is seen to bring back the selection of the
    // step and not just to leave it as it is.
    model.select(1);
    model.history().undo();
    EXPECT_EQ(model.definition().row(1), object("Light", 0.2f, 0.2f));
    EXPECT_EQ(model.definition().row(3), object("Light2", 0.8f, 0.8f));
    EXPECT_EQ(model.selection(), (std::vector<int>{0, 2}));
    model.history().redo();
    EXPECT_FLOAT_EQ(model.definition().row(3).x_pos, 0.9f);
    EXPECT_EQ(model.selection(), (std::vector<int>{0, 2}));

    // A click on one of them, without a move, selects it alone; Shift
    // takes a selected one out.
    model.mouse_down(1, 0.9, 0.7);
    // Only the release can tell a click from a drag, so this is where the group shrinks to the
    // object pressed.
    model.mouse_up(1, 0.9, 0.7);
    EXPECT_EQ(model.selection(), (std::vector<int>{2}));
    model.mouse_down(1, 0.5, 0.5, true);
    EXPECT_EQ(model.selection(), (std::vector<int>{1, 2}));
    model.mouse_down(1, 0.9, 0.7, true);
    EXPECT_EQ(model.selection(), (std::vector<int>{1}));
    // The object taken out was the one shown, so selected() passes to an object that is still in
    // the selection.
    EXPECT_EQ(model.selected(), 1);
    EXPECT_EQ(model.history().count(), 1);
}

// Shift and a drag on empty space draw a rubber band; its release adds the
// objects wholly inside it. Without Shift the same drag pans.
TEST_F(TileEditModelTest, ARubberBandSelectsTheObjectsInsideIt) {
    load(definition({object("Light", 0.2f, 0.2f), object("Smoke", 0.3f, 0.4f), object("Light2", 0.8f, 0.8f)}));
    model.select(2);
    EXPECT_EQ(model.mouse_down(1, 0.05, 0.05, true) & TileEditModel::Drawing, TileEditModel::Drawing);
    EXPECT_EQ(model.selection(), (std::vector<int>{2}));
    model.mouse_move(1, 0.45, 0.5);
    const std::optional<QRectF> band = model.rubber_band();
    ASSERT_TRUE(band);
    // The band runs from the press to the pointer and may have negative sides, depending on the
    // way it is drawn, so it is normalized before comparing.
    EXPECT_EQ(band->normalized(), QRectF(QPointF(0.05, 0.05), QPointF(0.45, 0.5)));
    EXPECT_FLOAT_EQ(model.view().centre_x, 0.5f);  // no pan
    model.mouse_up(1, 0.45, 0.5);
    EXPECT_FALSE(model.rubber_band());
    // Objects 0 and 1 lie inside the band and join object 2, which was selected before and is
    // outside it. Selecting by band is not a step of the history.
    EXPECT_EQ(model.selection(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(model.history().count(), 0);

    // A band that holds nothing keeps the selection; a plain press on
    // empty space clears it.
    model.mouse_down(1, 0.6, 0.1, true);
    model.mouse_move(1, 0.7, 0.15);
    model.mouse_up(1, 0.7, 0.15);
    EXPECT_EQ(model.selection(), (std::vector<int>{0, 1, 2}));
    model.mouse_down(1, 0.6, 0.1);
    EXPECT_TRUE(model.selection().empty());
    EXPECT_EQ(model.selected(), -1);
}
