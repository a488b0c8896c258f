#include "units/ConverterInput.h"

#include "common/NumberText.h"
#include "units/ConverterValue.h"

namespace duvo {

std::string tableResult(UnitTable table, const ConverterInput& input) {
    if (input.value.empty()) {
        return "";
    }
    return FloatToStr(table(input.from, input.to, converterValue(input.value)));
}

}  // namespace duvo
