#pragma once
// The working quantities of a sizing: one set of cells shared by both tabs,
// all states and the pick handlers. Zero at program start and never reset: a
// state overwrites only what it computes, so a cell it does not compute keeps
// the last value (of either tab, of this run or an earlier one). Each cell has
// the width the results depend on.

namespace duvo {

struct ZmienneObliczen {
    // Read step: pressures in kPa absolute, flow in m3/h, T in K on the water
    // tab (as typed on the other-liquids tab, where nothing uses it).
    float p1 = 0, p2 = 0, Q = 0, T = 0;
    float FL = 0, Fd = 0;
    // Diameters in mm, read only with "Znajomość średnic" ticked.
    double d = 0, D1 = 0, D2 = 0;

    // Medium: t in °C, density kg/m3, pressures kPa, viscosity m2/s.
    float t = 0, rho = 0, pv = 0, pc = 0, nu = 0;

    // Flow coefficient, verdicts and noise.
    float FF = 0, dP = 0, Rev = 0;
    double Kv = 0;
    float xF = 0;

    // The rounding cell of the half-up idiom.
    double zaokr = 0;

    // Intermediates of the flow coefficient. dPmax also serves as the
    // cavitation limit and the noise limit.
    float rhoRel = 0, dPmax = 0, KvSurowe = 0, KvFR = 0;
    float RevNawias = 0, RevPierwiastek = 0, pierwiastekX = 0;
    double rura1 = 0, rura2 = 0, KvD2 = 0, Xrury = 0;

    // Intermediates of the water properties.
    float pvWykladnik = 0, pvPotega = 0, pvZ = 0;
    double pvZaokr = 0, rho0Zaokr = 0;
};

// The program's one set, used by the sizing window.
extern ZmienneObliczen Zmienne;

}  // namespace duvo
