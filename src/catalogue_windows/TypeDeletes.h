#pragma once
// Deleting the type selected in a catalogue window.

#include <string>

#include "catalogue/CatalogueImage.h"

namespace duvo {

// Deletes the first type of the name from its catalogue file through the
// window's image. True when the list may drop the name: the file no longer
// holds that record, or never held the name. Otherwise a message box says why
// (a file that cannot be read or written, a type behind a free record, which
// the list of all records shows but a delete cannot reach) and nothing changed.
bool deleteType(const std::string& name, ZaworyImage& image);
bool deleteType(const std::string& name, SilownikiImage& image);

}  // namespace duvo
