// The drawing surface widget's right click: a right press released where it
// was pressed, never a right drag.
#include "ui/surface_widget.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SurfaceWidget, RightClickIsAPressReleasedInPlace) {
    SurfaceWidget widget(Qt::white);
    widget.resize(200, 100);
    widget.surface().scale(0, 0, 20, 10);  // 10 pixels a unit
    widget.show();
    QSignalSpy clicks(&widget, &SurfaceWidget::right_clicked);
    QSignalSpy ups(&widget, &SurfaceWidget::mouse_up);

    QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(50, 30));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_NEAR(clicks.front().at(0).toDouble(), 5.0, 0.1);
    EXPECT_NEAR(clicks.front().at(1).toDouble(), 3.0, 0.1);
    EXPECT_EQ(ups.size(), 1);  // the release is still reported

    // Dragged with the right button, or a left click: no right click.
    QTest::mousePress(&widget, Qt::RightButton, {}, QPoint(50, 30));
    QTest::mouseMove(&widget, QPoint(90, 30));
    QTest::mouseRelease(&widget, Qt::RightButton, {}, QPoint(90, 30));
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(ups.size(), 3);
}

}  // namespace
