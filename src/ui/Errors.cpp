#include "ui/Errors.h"

namespace duvo {

EListError::EListError(int index)
    : std::runtime_error("List index out of bounds (" + std::to_string(index) + ")") {}

}  // namespace duvo
