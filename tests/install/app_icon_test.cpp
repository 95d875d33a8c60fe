// The program's icon as the window gets it: every size of the resource is
// there, is the size its name says, and is the picture installed for the
// desktop.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "app_icon.h"

namespace {

TEST(AppIcon, HasEverySizeFromTheResource) {
    const QIcon icon = honegumi::appIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
        const QImage fromResource(QStringLiteral(":/icons/honegumi-%1.png").arg(s));
        ASSERT_FALSE(fromResource.isNull()) << s;
        EXPECT_EQ(fromResource.size(), QSize(s, s));
        const QImage installed(QStringLiteral(HONEGUMI_ICON_DIR "/honegumi-%1.png").arg(s));
        EXPECT_EQ(fromResource, installed) << s;
        EXPECT_EQ(icon.pixmap(QSize(s, s)).size(), QSize(s, s)) << s;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
