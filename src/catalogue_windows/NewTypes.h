#pragma once
// Storing the type an add window put together.

#include "catalogue/CatalogueEdits.h"
#include "catalogue/CatalogueImage.h"

namespace duvo {

// Appends the new type to its catalogue file through the window's image, when
// it is complete and its name is new. True when the file holds it; otherwise a
// message box says why (an incomplete entry, a name in the catalogue, a full
// catalogue, a file that cannot be read or written) and nothing changed.
bool storeNewType(const ZaworEntry& valve, ZaworyImage& image);
bool storeNewType(const SilownikEntry& actuator, SilownikiImage& image);

}  // namespace duvo
