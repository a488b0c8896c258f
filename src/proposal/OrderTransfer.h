#pragma once
// The transfer from the proposal window to the order sheet: the picked valve
// with the options on show, and the actuator picked in actuator selection
// with its options.

#include <optional>
#include <string>
#include <vector>

#include "proposal/Propozycja_zaworu.h"

namespace duvo {

struct ChosenValve {
    std::string type;
    std::string diameterCaption;  // the caption beside the diameters, "Średnica DN :"
    std::string diameter;
    std::string kvs;
    std::string connection;
    std::string kind;
};

struct ChosenActuator {
    std::string type;
    std::string control;
    std::string feedback;
    std::string voltage;
};

struct OrderTransfer {
    ChosenValve valve;
    // Only in actuator selection, with an actuator picked in the list on show.
    std::optional<ChosenActuator> actuator;
    // The actuator's additional elements, ticked or not.
    std::vector<std::string> extras;
};

// Nothing without a picked valve.
std::optional<OrderTransfer> readTransfer(const TForm5& f);

// The valve and actuator rows of the order sheet on both forms, and the
// template's hidden list of additional elements. Without an actuator its four
// rows show their design text, so no earlier transfer's actuator stays.
void writeTransfer(const OrderTransfer& t);

}  // namespace duvo
