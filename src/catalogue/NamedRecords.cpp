#include "catalogue/NamedRecords.h"

#include <algorithm>

namespace duvo {

void addDistinct(std::vector<std::string>& list, const std::string& text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) {
        list.push_back(text);
    }
}

void addDistinct(std::vector<std::string>& list, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        addDistinct(list, text);
    }
}

}  // namespace duvo
