// Who the editor is to the desktop: the icon of its windows at every size
// of the icon theme, and the name of its desktop file.
#include "app/app_identity.h"

#include <QFile>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(AppIdentity, TheWindowIconHasEverySizeOfTheTheme) {
    const QIcon icon = application_icon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QPixmap pixmap = icon.pixmap(size, size);
        EXPECT_EQ(pixmap.size(), QSize(size, size)) << size;
        EXPECT_TRUE(pixmap.toImage().hasAlphaChannel()) << size;
    }
}

TEST(AppIdentity, TheDesktopFileBearsTheNameTheWindowsGive) {
    EXPECT_TRUE(
        QFile::exists(QStringLiteral(GROUNDLOOM_SOURCE_DIR "/data/") + kDesktopFileName + QStringLiteral(".desktop")));
}
