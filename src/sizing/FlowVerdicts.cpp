#include "sizing/FlowVerdicts.h"

#include "common/Precision.h"

namespace duvo {

FlowVerdicts flowVerdicts(ZmienneObliczen& z, bool diametersKnown) {
    z.dPmax = st32(fmul(fsub(z.p1, z.pv), (X)0.6));
    z.dP = st32(fsub(z.p1, z.p2));
    bool cavitation = fge(z.dP, z.dPmax);

    FlowVerdicts v;
    if (diametersKnown) {
        bool turbulent = fgt(z.Rev, (X)10000.0f);
        // The two turbulent texts differ in one letter, as the program has always shown them.
        if (!turbulent) {
            v.regime = "Przepływ nieturbulentny";
        } else {
            v.regime = cavitation ? "Przepływ turbulentny" : "Przeplyw turbulentny";
        }
    }
    v.cavitation =
        cavitation ? "Uwaga możliwośc wystąpienia kawitacji" : "Nie ma niebezpieczeństwa kawitacji";
    return v;
}

}  // namespace duvo
