#include <gtest/gtest.h>

#include <QApplication>

#include "ModalSteps.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new duvo::test::ModalGuard);
    return RUN_ALL_TESTS();
}
