#include "catalogue/ValveKvsRecords.h"

namespace duvo {

void TextsOnce::add(std::string text) {
    if (seen_.insert(text).second) {
        texts_.push_back(std::move(text));
    }
}

}  // namespace duvo
