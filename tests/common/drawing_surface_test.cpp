/*
 * Draws on small surfaces in memory and reads single pixels back. A surface has two pictures: the
 * screen image shows all drawing, while the kept image holds the persistent part, from which
 * refresh() restores the screen. Points are given in a user system that scale() sets and that can
 * be mapped to pixels and back.
 */
#include "common/drawing_surface.h"

#include <gtest/gtest.h>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

// Reads the screen image, so transient drawing is seen too.
QColor at(const DrawingSurface& s, int x, int y) { return s.screen_image().pixelColor(x, y); }

TEST(DrawingSurface, ScaleWithUpwardYMapsCornersAndMouseBack) {
    DrawingSurface s(QSize(100, 50), kWhite);
    // The arguments are left, top, right, bottom: x runs from 0 to 1, y from 1 at the top to 0 at
    // the bottom.
    s.scale(0, 1, 1, 0);  // unit square, y upward
    EXPECT_EQ(s.to_pixels(0, 1), QPointF(0, 0));
    EXPECT_EQ(s.to_pixels(1, 0), QPointF(100, 50));
    EXPECT_EQ(s.to_pixels(0.5, 0.5), QPointF(50, 25));
    // The way back: x is 25/100 = 0.25, and y is 1 - 40/50 = 0.2 because it runs upward.
    const QPointF u = s.to_user(QPointF(25, 40));
    EXPECT_DOUBLE_EQ(u.x(), 0.25);
    EXPECT_DOUBLE_EQ(u.y(), 0.2);
    // Resizing keeps the user system over the new size.
    s.resize(QSize(200, 100));
    EXPECT_EQ(s.to_pixels(1, 0), QPointF(200, 100));
}

TEST(DrawingSurface, TransientDrawingIsGoneAfterRefresh) {
    DrawingSurface s(QSize(20, 20), kWhite);
    s.set_fore_color(kRed);
    s.pset(5, 5);  // persistent by default
    // From here on drawing reaches the screen image but not the kept one.
    s.set_persistent(false);
    s.line(0, 10, 19, 10);
    EXPECT_EQ(at(s, 10, 10), kRed);
    EXPECT_EQ(s.kept_image().pixelColor(10, 10), kWhite);
    s.refresh();
    EXPECT_EQ(at(s, 10, 10), kWhite);
    EXPECT_EQ(at(s, 5, 5), kRed);
}

TEST(DrawingSurface, BoxesCirclesAndPenPosition) {
    DrawingSurface s(QSize(40, 40), kWhite);
    // Both corners belong to the box, so pixel 20 is filled and 21 is not. The pen is left at the
    // second corner.
    s.line(10, 10, 20, 20, QColor(0, 0, 255), DrawingSurface::LineForm::FilledBox);
    EXPECT_EQ(at(s, 15, 15), QColor(0, 0, 255));
    EXPECT_EQ(at(s, 20, 20), QColor(0, 0, 255));
    EXPECT_EQ(at(s, 21, 21), kWhite);
    EXPECT_EQ(s.pen(), QPointF(20, 20));

    // Without clearing, the filled box would still cover (17, 17), which must be white below.
    s.cls();
    // With no colour given the fore colour is used, black as nothing has set it.
    s.line(5, 5, 30, 30, std::nullopt, DrawingSurface::LineForm::Box);
    EXPECT_EQ(at(s, 5, 17), QColor(0, 0, 0));
    EXPECT_EQ(at(s, 17, 17), kWhite);  // outline only

    s.cls();
    s.circle(20, 20, -10);  // negative radius: drawn with its magnitude
    EXPECT_EQ(at(s, 30, 20), QColor(0, 0, 0));
    EXPECT_EQ(at(s, 20, 20), kWhite);
    EXPECT_EQ(s.pen(), QPointF(20, 20));
}

TEST(DrawingSurface, StretchDrawCopiesASourceRectangle) {
    QImage pic(4, 4, QImage::Format_RGB32);
    pic.fill(kWhite);
    pic.setPixelColor(1, 2, kRed);
    DrawingSurface s(QSize(40, 40), QColor(128, 128, 128));
    // Two source pixels spread over 20, ten each: red (1,2) covers 0 to 9 both ways, and (15,15)
    // comes from white (2,3). Beyond 20 the background stays.
    s.stretch_draw(pic, QRectF(0, 0, 20, 20), QRectF(1, 2, 2, 2));
    EXPECT_EQ(at(s, 4, 4), kRed);  // source (1,2) scaled x10
    EXPECT_EQ(at(s, 15, 15), kWhite);
    EXPECT_EQ(at(s, 30, 30), QColor(128, 128, 128));
}

}  // namespace
