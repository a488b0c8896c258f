#include "sizing/ParameterCheck.h"

#include "common/NumberText.h"
#include "common/Zaokraglij.h"

namespace duvo {

std::string designPressureDrop(const std::string& p1Text, const std::string& p2Text) {
    double p1 = st64(StrToFloat(p1Text));
    double p2 = st64(StrToFloat(p2Text));
    return FloatToStr(st64(fsub(p1, p2)));
}

bool regulationConditionMet(State state, const std::string& kvsText, const std::string& kvText) {
    float kvs = st32(StrToFloat(kvsText));
    float kv = st32(StrToFloat(kvText));
    float r = st32(fdiv(kvs, kv));
    bool belowUpper = flt(r, (X)50.0f);
    switch (state) {
        case State::Nominal:
            return fgt(r, (X)1.0f) && belowUpper;
        case State::Minimal:
            return belowUpper;
        case State::Maximal:
            return fgt(r, (X)0.8) && belowUpper;
    }
    return false;
}

std::string regulationConditionText(bool met) {
    return met ? "Spełniony jest warunek regulacji charakterystyki zaworu"
               : "Warunek regulacji charakterystyki zaworu nie jest spełniony";
}

ValvePressureDrop valvePressureDrop(const PressureDropInputs& in) {
    double rho = st64(StrToFloat(in.rho));
    double q = st64(StrToFloat(in.Q));
    if (in.flowInLitresPerMinute) {
        q = st64(fmul(q, (X)0.06));
    }
    double kvs = st64(StrToFloat(in.kvs));
    X factor = in.pressureInBar ? (X)1000.0f : (X)10.0f;
    double dpV = st64(fdiv(fmul(fmul(rho, q), q), fmul(fmul(factor, kvs), kvs)));

    ValvePressureDrop out;
    out.dpV = Zaokraglij64(dpV, 2);
    out.dpVText = FloatToStr(out.dpV);
    double p1 = st64(StrToFloat(in.p1));
    double p2 = st64(StrToFloat(in.p2));
    double drop = st64(fsub(p1, p2));
    double rest = st64(fsub(drop, out.dpV));
    out.outletText = FloatToStr(st64(fadd(p2, rest)));
    return out;
}

std::optional<Authority> valveAuthority(int kindPosition, const std::string& dpVText,
                                        const std::string& designAuthorityText,
                                        const std::string& designDropText) {
    if (kindPosition != 1 && kindPosition != 2) {
        return std::nullopt;
    }
    double dpV = st64(StrToFloat(dpVText));
    float ap = st32(StrToFloat(designAuthorityText));
    float dp = st32(StrToFloat(designDropText));
    float a;
    if (kindPosition == 1) {
        a = st32(fdiv(fmul(ap, dpV), dp));
    } else {
        X share = fmul(fdiv(fsub((X)1.0f, ap), ap), dp);
        a = st32(fdiv(dpV, fadd(dpV, share)));
    }
    double rounded = Zaokraglij(a, 2);
    bool within = fgt(rounded, (X)0.25f) && flt(rounded, (X)0.7);
    return Authority{FloatToStr(rounded), within ? "Autorytet zaworu miesci sie w granicach 0,25-0,7"
                                                 : "Autorytet zaworu nie miesci sie w granicach 0,25-0,7"};
}

}  // namespace duvo
