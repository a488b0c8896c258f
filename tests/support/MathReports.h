#pragma once
// Collects the runtime's math-error reports while a test runs, so a test can
// tell whether a step showed "%s: %s error" boxes.

#include <string>
#include <vector>

#include "common/MathFunctions.h"

namespace duvo {

class MathReports {
public:
    MathReports() {
        setMathErrorReporter([this](const std::string& text) { texts.push_back(text); });
    }
    ~MathReports() { setMathErrorReporter(nullptr); }
    MathReports(const MathReports&) = delete;
    MathReports& operator=(const MathReports&) = delete;

    std::vector<std::string> texts;
};

}  // namespace duvo
