#pragma once
// Flow velocity in the valve at the chosen nominal diameter, against the
// 3 m/s limit. Used by the calculation and by the Kvs and diameter picks.

#include <string>

#include "sizing/ZmienneObliczen.h"

namespace duvo {

struct Velocity {
    std::string text;  // m/s, rounded half up to 2 decimals
    // Above 3 m/s: the velocity label's background and the edit's font red;
    // otherwise the label in its normal colour and the font black.
    bool tooFast = false;
};

// The flow edit's text (m3/h, or l/min as the flow unit combo says) and the
// selected diameter text (mm). Leaves the rounded velocity in zaokr. A text
// that is not a number fails with EConvertError, a diameter of 0 with FpFailure.
Velocity PredkoscPrzeplywu(ZmienneObliczen& z, const std::string& flowText, bool flowInLitresPerMinute,
                           const std::string& diameterText);

}  // namespace duvo
