#pragma once
// Valve travel at the operating point on the equal-percentage characteristic:
// h = 25.328·ln(100·Kv/Kvs) − 16.64 %, valid from 0 to 100 %.

#include <string>

#include "sizing/TabState.h"
#include "sizing/ZmienneObliczen.h"

namespace duvo {

struct Skok {
    double h = 0;  // %, rounded half up to 2 decimals
    bool outOfRange = false;
};

// The chosen Kvs text and the state's Kv edit text. Leaves h in zaokr. A text
// that is not a number fails with EConvertError, a Kvs of 0 with FpFailure.
Skok SkokZaworu(ZmienneObliczen& z, const std::string& kvsText, const std::string& kvText);

struct TravelInRun {
    std::string text;
    // Water tab only: the "%" label red (out of range) or in its normal colour.
    bool setsLabel = false;
    bool labelRed = false;
    // Water tab, travel in range: the valve-kind combo becomes usable.
    bool enablesKindCombo = false;
};

// What the calculation shows for a travel: the water tab shows "---" and a red
// label out of range; the other-liquids tab shows the number whatever it is
// (its range test belongs to the Kvs pick).
TravelInRun travelInRun(Tab tab, const Skok& skok);

}  // namespace duvo
