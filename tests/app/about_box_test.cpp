// The about box.
#include "app/about_box.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// Checks the fixed layout, the wording and the Close button on one box, which is closed and shown
// again.
TEST(AboutBox, LooksAsDesignedAndCloseHidesIt) {
    AboutBox box;
    EXPECT_EQ(box.objectName(), QStringLiteral("about_box"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Groundloom"));
    EXPECT_EQ(box.size(), QSize(489, 364));
    // Equal minimum and maximum sizes are what keep the box from being resized.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto* text = box.findChild<QPlainTextEdit*>(QStringLiteral("about_text"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    // The text leaves 8 pixels on both sides, 8 + 473 + 8 = 489, and ends at 329 of 364, which
    // leaves 35 for the strip below it.
    EXPECT_EQ(text->geometry(), QRect(8, 8, 473, 321));
    const QString about = text->toPlainText();
    EXPECT_TRUE(about.startsWith(QStringLiteral("About Groundloom\n\nVersion " GROUNDLOOM_VERSION "\n\n")))
        << about.toStdString();
    // Each phrase must occur unbroken: a hard line break inside one would fail the test. The
    // phrase is printed on failure to tell which is absent.
    for (const char* words :
         {"obj.bmp", "texture.bmp", "tile editor", "drag and drop", "right button", "GNU General Public License",
          "either version 3 of the License, or (at your option) "
          "any later version",
          "WITHOUT ANY WARRANTY", "Built on Qt " QT_VERSION_STR})
        EXPECT_TRUE(about.contains(QLatin1String(words))) << words;

    auto* close = box.findChild<QPushButton*>(QStringLiteral("close_button"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
    box.show();
    // click() runs the connected slots before it returns, so no event loop is needed before the
    // check.
    close->click();
    EXPECT_FALSE(box.isVisible());
    box.show();  // the same box again, its text as it was
    EXPECT_EQ(text->toPlainText(), about);
}

// Under a dark palette the box is dark: no colour of its own.
TEST(AboutBox, TakesItsColoursFromThePalette) {
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QPalette before = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 44));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(25, 25, 28));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    // Set before the box is made, so the box is built under the dark palette.
    QApplication::setPalette(dark);
    {
        // The inner scope destroys the box before the old palette returns.
        AboutBox box;
        auto* text = box.findChild<QPlainTextEdit*>(QStringLiteral("about_text"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(box.palette().color(QPalette::Window), dark.color(QPalette::Window));
        EXPECT_EQ(text->palette().color(QPalette::Base), dark.color(QPalette::Base));
        EXPECT_EQ(text->palette().color(QPalette::Text), dark.color(QPalette::Text));
    }
    QApplication::setPalette(before);
}
