#include "sizing/InputReading.h"

#include "common/NumberText.h"
#include "sizing/FlowCoefficient.h"

namespace duvo {

bool inletAboveOutlet(const std::string& p1Text, const std::string& p2Text) {
    float p1 = st32(StrToFloat(p1Text));
    float p2 = st32(StrToFloat(p2Text));
    return fgt(p1, p2);
}

void readInputs(ZmienneObliczen& z, Tab tab, const StateInputs& in) {
    z.p1 = st32(StrToFloat(in.p1));
    z.p2 = st32(StrToFloat(in.p2));
    z.Q = st32(StrToFloat(in.Q));
    if (in.diametersKnown) {
        z.D1 = st64(StrToFloat(in.D1));
        z.D2 = st64(StrToFloat(in.D2));
        z.d = st64(StrToFloat(in.d));
    }
    z.T = st32(StrToFloat(in.T));
    z.FL = st32(StrToFloat(in.FL));
    z.Fd = st32(StrToFloat(in.Fd));

    if (in.p1InBar) {
        z.p1 = st32(fmul(z.p1, (X)100.0f));
    }
    if (in.p2InBar) {
        z.p2 = st32(fmul(z.p2, (X)100.0f));
    }
    if (in.flowInLitresPerMinute) {
        z.Q = st32(fmul(z.Q, (X)0.06));
    }
    if (tab == Tab::Water && in.temperatureInCelsius) {
        z.T = st32(fadd(z.T, (X)273.0f));
    }
    // 101.3, not 101.325: the gauge zero the program has always used.
    if (in.gauge) {
        z.p1 = st32(fadd(z.p1, (X)101.3));
        z.p2 = st32(fadd(z.p2, (X)101.3));
    }
}

void readLiquidProperties(ZmienneObliczen& z, const LiquidPropertyTexts& in) {
    z.pv = st32(StrToFloat(in.pv));
    z.rho = st32(StrToFloat(in.rho));
    z.nu = st32(StrToFloat(in.nu));
    z.nu = st32(fmul(1e-6L, z.nu));
    z.pc = st32(StrToFloat(in.pc));
    computeFF(z);
}

}  // namespace duvo
