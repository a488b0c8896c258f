// The transfer: the picked valve and actuator go onto the order sheet, and the
// order form opens on it.
#include "order/Formularz.h"
#include "proposal/OrderTransfer.h"
#include "proposal/Propozycja_zaworu.h"

namespace duvo {

void TForm5::SpeedButton1Click(TObject*) {
    std::optional<OrderTransfer> transfer = readTransfer(*this);
    if (!transfer) {
        return;
    }
    writeTransfer(*transfer);
    Form37->ShowModal();
}

}  // namespace duvo
