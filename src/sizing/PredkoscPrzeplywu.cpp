#include "sizing/PredkoscPrzeplywu.h"

#include "common/NumberText.h"
#include "common/Zaokraglij.h"

namespace duvo {

Velocity PredkoscPrzeplywu(ZmienneObliczen& z, const std::string& flowText, bool flowInLitresPerMinute,
                           const std::string& diameterText) {
    float q = st32(StrToFloat(flowText));
    if (flowInLitresPerMinute) {
        q = st32(fmul(q, (X)0.06));
    }
    float d = st32(StrToFloat(diameterText));
    // c = 4·Q / (π·d²·10^-6) / 3600, with π as the program has it.
    X area = fmul((X)3.14159e-6, fmul(d, d));
    float c = st32(fmul(fdiv(fmul(4, q), area), 1.0L / 3600.0L));
    z.zaokr = Zaokraglij(c, 2);
    return {FloatToStr(z.zaokr), fgt(z.zaokr, (X)3.0)};
}

}  // namespace duvo
