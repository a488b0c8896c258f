#pragma once
// A headless application for tests: the recording platform and the one
// TApplication of the process, torn down with the fixture.

#include <gtest/gtest.h>

#include "ui/Application.h"
#include "ui/HeadlessPlatform.h"

namespace duvo::test {

class HeadlessApp : public ::testing::Test {
protected:
    HeadlessPlatform platform;
    TApplication app{platform};
};

}  // namespace duvo::test
