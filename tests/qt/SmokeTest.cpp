#include <gtest/gtest.h>

#include <QLabel>

TEST(QtFront, OffscreenPlatformShowsAWidget) {
    QLabel label("Dobór zaworu");
    label.show();
    EXPECT_TRUE(label.isVisible());
    EXPECT_EQ(label.text(), QString::fromUtf8("Dobór zaworu"));
}
