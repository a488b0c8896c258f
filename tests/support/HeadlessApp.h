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

    // The texts of the error boxes shown so far.
    std::vector<std::string> errorTexts() const {
        std::vector<std::string> out;
        for (const auto& m : platform.errors()) {
            out.push_back(m.text);
        }
        return out;
    }
};

}  // namespace duvo::test
