#pragma once
// The parameter check's numbers: the design pressure drop, the regulation
// condition on Kvs/Kv per state, the pressure drop across the chosen valve and
// the outlet pressure after it, and the authority of the chosen valve. Texts
// that are not numbers fail with EConvertError, divisions by zero with
// FpFailure; the window has no catch of its own.

#include <optional>
#include <string>

#include "sizing/TabState.h"

namespace duvo {

// Δp = p1 − p2 of the nominal texts as typed, in the general format.
std::string designPressureDrop(const std::string& p1Text, const std::string& p2Text);

// r = Kvs/Kv within the state's bounds: nominal 1 < r < 50, minimal r < 50,
// maximal 0.8 < r < 50.
bool regulationConditionMet(State state, const std::string& kvsText, const std::string& kvText);

// The memo text for a state's regulation condition.
std::string regulationConditionText(bool met);

struct ValvePressureDrop {
    double dpV = 0;  // rounded half up to 2 decimals
    std::string dpVText;
    std::string outletText;  // p1 less Δp_V, in the unit and mode typed
};

// The nominal state's texts as typed; the unit of p1 decides the formula.
struct PressureDropInputs {
    std::string rho, Q, kvs, p1, p2;
    bool flowInLitresPerMinute = false;
    bool pressureInBar = false;
};

// Δp_V = rho·Q²/(10·Kvs²) in kPa or rho·Q²/(1000·Kvs²) in bar, with Q in m3/h
// (converted from l/min), and the outlet pressure p2 + ((p1 − p2) − Δp_V).
ValvePressureDrop valvePressureDrop(const PressureDropInputs& in);

struct Authority {
    std::string text;     // rounded half up to 2 decimals
    std::string verdict;  // within 0,25-0,7 or not
};

// The authority of the chosen valve by the position of the valve kind in the
// tab's kind list: the first kind a = a_p·Δp_V/Δp, the second
// a = Δp_V / (Δp_V + (1 − a_p)/a_p·Δp); any other position computes nothing.
std::optional<Authority> valveAuthority(int kindPosition, const std::string& dpVText,
                                        const std::string& designAuthorityText,
                                        const std::string& designDropText);

}  // namespace duvo
