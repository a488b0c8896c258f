#include "db/FieldValue.h"

#include "common/NumberText.h"

namespace duvo {

std::string fieldValueText(const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<X>(&value)) {
        return FloatToStr(*number);
    }
    return {};
}

}  // namespace duvo
