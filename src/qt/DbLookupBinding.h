#pragma once
// The lookup list on screen: the front's combo box, with the opened list as
// wide as the lookup asks.

#include "db/TDBLookupComboBox.h"
#include "qt/TextBindings.h"

namespace duvo {

class DbLookupBinding : public ComboBoxBinding {
    Q_OBJECT
public:
    DbLookupBinding(QtFront& front, TDBLookupComboBox& lookup, QWidget* parent);

protected:
    void syncContent(Change what) override;
};

}  // namespace duvo
