#include "catalogue/ActuatorLists.h"

#include "catalogue/NamedRecords.h"

namespace duvo {

std::vector<std::string> actuatorNames(const SilownikiImage& image) {
    return NamedRecords<SilownikRec>(image).names();
}

PickedActuator pickedActuator(const SilownikiImage& image, const std::string& name) {
    NamedRecords<SilownikRec> actuators(image);
    PickedActuator out;
    out.sterowanie = actuators.entries({name}, SilownikColumn::sterowanie);
    out.sprzezenie = actuators.entries({name}, SilownikColumn::sprzezenie);
    out.napiecie = actuators.entries({name}, SilownikColumn::napiecie);
    for (const SilownikRec* record : actuators.recordsOf(name)) {
        for (std::string& extra : columnEntries(*record, SilownikColumn::dodatki)) {
            out.dodatki.push_back(std::move(extra));
        }
    }
    return out;
}

}  // namespace duvo
