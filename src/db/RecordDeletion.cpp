#include "db/RecordDeletion.h"

#include "ui/Application.h"

namespace duvo {

bool confirmRecordDelete() {
    if (!Application) {
        return true;
    }
    return Application->MessageBox(kDeleteRecordQuestion, "Confirm", MsgButtons::OkCancel,
                                   MsgIcon::Question) == MsgResult::Ok;
}

}  // namespace duvo
