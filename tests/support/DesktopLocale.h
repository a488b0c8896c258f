#pragma once
// The C library's locale set to a desktop's, as Qt sets it when the program
// starts, until the object ends.

#include <string>

namespace duvo::test {

class DesktopLocale {
public:
    explicit DesktopLocale(const char* name);
    ~DesktopLocale();
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;

    // False where the locale is not generated (scripts/install-deps tests
    // makes the ones the tests use): the test should skip.
    bool set() const { return set_; }

private:
    std::string saved_;
    bool set_;
};

}  // namespace duvo::test
