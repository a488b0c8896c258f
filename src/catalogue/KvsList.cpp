#include "catalogue/KvsList.h"

#include <algorithm>

#include "common/NumberText.h"
#include "common/Zaokraglij.h"

namespace duvo {

namespace {

float itemValue(const std::string& text) {
    return st32(StrToFloat(text));
}

std::string offeredText(float x) {
    return FloatToStr(Zaokraglij(x, 2));
}

// The inserted values lie between the marker at position 1 and the last one.
bool listedAlready(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin() + 2, list.end() - 1, text) != list.end() - 1;
}

// `values` holds each listed text read back as a number (the empty item's
// place unused), so that no text is read again at every insert.
void insertValue(std::vector<std::string>& list, std::vector<float>& values, float x) {
    const size_t n = list.size();
    for (size_t j = 1; j + 1 < n; ++j) {
        if (flt(values[j], x) && flt(x, values[j + 1])) {
            std::string text = offeredText(x);
            // Two catalogue values that round alike ("2,5" and "2,501") are one item.
            if (!listedAlready(list, text)) {
                const auto at = static_cast<std::ptrdiff_t>(j) + 1;
                values.insert(values.begin() + at, itemValue(text));
                list.insert(list.begin() + at, std::move(text));
            }
            return;
        }
    }
}

}  // namespace

std::string kvsItemText(const std::string& catalogueText) {
    return offeredText(itemValue(catalogueText));
}

void buildKvsList(const std::vector<std::string>& catalogueTexts, std::vector<std::string>& list) {
    list = {"", "0", "1000"};
    std::vector<float> values = {0, 0, 1000};
    values.reserve(catalogueTexts.size() + 3);
    for (const std::string& text : catalogueTexts) {
        if (!text.empty()) {
            insertValue(list, values, itemValue(text));
        }
    }
    list.pop_back();
    list.erase(list.begin() + 1);
}

}  // namespace duvo
