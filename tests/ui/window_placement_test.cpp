// Windows fit the screen's available area and open beside their owner.
#include "ui/window_placement.h"

#include <gtest/gtest.h>

namespace {

// Half of 1600 x 1000 is 800 x 500, and the panel takes 30 from the height.
const QRect kScreen(0, 0, 800, 470);  // 1600 x 1000 at scale factor 2, a panel below

TEST(WindowPlacement, AFrameIsMadeToFitTheAvailableArea) {
    const struct {
        const char* name;
        QRect frame;
        QRect want;
    } cases[] = {
        {"fits already", QRect(10, 10, 300, 200), QRect(10, 10, 300, 200)},
        {"too tall (the map window at scale 2)", QRect(50, -20, 700, 580), QRect(50, 0, 700, 470)},
        {"off the right edge", QRect(700, 100, 300, 200), QRect(500, 100, 300, 200)},
        {"larger both ways", QRect(-5, -5, 2000, 2000), kScreen},
    };
    // A frame is moved before it is shrunk: one 300 wide at x = 700 moves to 800 - 300 = 500 and
    // keeps its size. Only a side longer than the screen is cut, as 580 to 470.
    for (const auto& c : cases) EXPECT_EQ(fitted(c.frame, kScreen), c.want) << c.name;
}

TEST(WindowPlacement, AWindowOpensBesideItsOwner) {
    const struct {
        const char* name;
        QRect owner;
        QSize size;
        QRect want;
    } cases[] = {
        {"room on the right", QRect(0, 0, 400, 300), QSize(300, 200), QRect(400, 0, 300, 200)},
        {"room on the left only", QRect(400, 50, 350, 300), QSize(300, 200), QRect(100, 50, 300, 200)},
        {"no room either side: as far right as it fits", QRect(100, 0, 600, 300), QSize(300, 200),
         QRect(500, 0, 300, 200)},
        {"too tall: fitted", QRect(0, 100, 300, 300), QSize(300, 600), QRect(300, 0, 300, 470)},
    };
    // The right side is tried first, then the left: an owner ending at 750 leaves no room for 300,
    // so the window goes to 400 - 300 = 100. With room on neither side it ends at the screen edge
    // and overlaps its owner.
    for (const auto& c : cases) EXPECT_EQ(beside(c.owner, c.size, kScreen), c.want) << c.name;
}

}  // namespace
