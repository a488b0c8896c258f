#pragma once
// A liquid's row of the liquids table as the other-liquids tab takes it into
// an operating state: each text converted and rounded half up, the viscosity
// to 3 decimals and the others to 2. The table's units are the tab's units,
// so nothing is converted between units.

#include <string>

namespace duvo {

// The texts of one row of the liquids table.
struct LiquidRow {
    std::string gestosc;      // density, kg/m3
    std::string temperatura;  // °C
    std::string lepkosc;      // kinematic viscosity, 10^-6 m2/s
    std::string cos;          // vapour pressure, kPa
    std::string cos1;         // critical pressure, kPa
};

// The texts a state's edits receive.
struct LiquidProperties {
    std::string rho;
    std::string T;
    std::string nu;
    std::string pv;
    std::string pc;
};

// All five texts are converted before any result exists: one that is not a
// number (an empty field too) fails with EConvertError.
LiquidProperties liquidProperties(const LiquidRow& row);

}  // namespace duvo
