#pragma once
// Failures of the table engine, as a person reads them in the error box.

#include <stdexcept>

namespace duvo {

// A table operation that cannot be done: a refused post, a missing field, an
// operation on a closed or empty table. The table stays as it was.
class EDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A table that cannot be opened: a missing or damaged file. The windows open
// their tables when they are created, so this one ends start-up.
class ETableOpenError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

}  // namespace duvo
