// The about box.
#include "app/about_box.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The window checks come first, then the text, then closing; the box lives on the stack, so
// closing must hide it and leave its children usable.
TEST(AboutBox, LooksAsDesignedAndCloseHidesIt) {
    AboutBox box;
    EXPECT_EQ(box.objectName(), QStringLiteral("about_box"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Groundloom"));
    EXPECT_EQ(box.size(), QSize(489, 364));
    // Equal limits mean the user cannot resize the box, which the fixed child geometry below
    // relies on.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0, 192, 192));

    auto* text = box.findChild<QPlainTextEdit*>(QStringLiteral("about_text"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(255, 255, 192));
    // The margins are even: 8 + 473 + 8 gives the box's width of 489.
    EXPECT_EQ(text->geometry(), QRect(8, 8, 473, 321));
    const QString about = text->toPlainText();
    EXPECT_TRUE(about.startsWith(QStringLiteral("About Groundloom\n\n")));
    // The failing word is printed, since the loop shares one expectation.
    for (const char* word : {"obj.bmp", "texture.bmp", "tile editor", "drag and drop", "right button"})
        EXPECT_TRUE(about.contains(QLatin1String(word))) << word;

    auto* close = box.findChild<QPushButton*>(QStringLiteral("close_button"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
    box.show();
    close->click();
    EXPECT_FALSE(box.isVisible());
    box.show();  // the same box again, its text as it was
    EXPECT_EQ(text->toPlainText(), about);
}
