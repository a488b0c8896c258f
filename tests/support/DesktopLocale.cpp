#include "support/DesktopLocale.h"

#include <clocale>

namespace duvo::test {

DesktopLocale::DesktopLocale(const char* name)
    : saved_(std::setlocale(LC_ALL, nullptr)), set_(std::setlocale(LC_ALL, name) != nullptr) {}

DesktopLocale::~DesktopLocale() {
    std::setlocale(LC_ALL, saved_.c_str());
}

}  // namespace duvo::test
