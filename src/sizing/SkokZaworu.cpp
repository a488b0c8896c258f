#include "sizing/SkokZaworu.h"

#include "common/MathFunctions.h"
#include "common/NumberText.h"
#include "common/Zaokraglij.h"

namespace duvo {

Skok SkokZaworu(ZmienneObliczen& z, const std::string& kvsText, const std::string& kvText) {
    float kvs = st32(StrToFloat(kvsText));
    float kv = st32(StrToFloat(kvText));
    float r = st32(fmul(fdiv(kv, kvs), 100));
    float h = st32(fsub(fmul((X)25.328, m_log(r)), (X)16.64));
    z.zaokr = Zaokraglij(h, 2);
    return {z.zaokr, fgt(z.zaokr, (X)100.0) || flt(z.zaokr, (X)0.0)};
}

TravelInRun travelInRun(Tab tab, const Skok& skok) {
    if (tab == Tab::OtherLiquids) {
        return {FloatToStr(skok.h), false, false, false};
    }
    if (skok.outOfRange) {
        return {"---", true, true, false};
    }
    return {FloatToStr(skok.h), true, false, true};
}

}  // namespace duvo
