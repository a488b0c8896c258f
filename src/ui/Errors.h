#pragma once
// Failures of the control model itself, with the class library's messages.

#include <stdexcept>
#include <string>

namespace duvo {

// An operation the current state does not allow (a modal showing of a visible
// window, focusing a hidden control).
class EInvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index outside a list: "List index out of bounds (%d)".
class EListError : public std::runtime_error {
public:
    explicit EListError(int index);
};

// A fault of the platform's own setup (a test that forgot to script a modal
// window). It is never shown in the error box: it always reaches the caller of
// the outermost action, so a test fails where it should.
class HarnessError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace duvo
