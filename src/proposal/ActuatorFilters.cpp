#include "proposal/ActuatorFilters.h"

#include "catalogue/ActuatorLists.h"
#include "proposal/ListFilling.h"

namespace duvo {

void offerActuatorFilters(TForm5& f) {
    std::vector<std::string> offer = f.ListBox1->Items().toVector();
    setFilterItems(*f.ComboBox1, actuatorValues(f.Silowniki, offer, SilownikColumn::sterowanie));
    setFilterItems(*f.ComboBox2, actuatorValues(f.Silowniki, offer, SilownikColumn::sprzezenie));
    setFilterItems(*f.ComboBox3, actuatorValues(f.Silowniki, offer, SilownikColumn::napiecie));
}

}  // namespace duvo
