#pragma once
// Which file a save of the sheet writes, and in which format, from the name
// and the filter entry chosen in the save dialog: the JPEG entry (1) writes a
// JPEG and the bitmap entry (2) a BMP, each under a name that ends in its
// extension (added when the name carries another); the entry for all pictures
// (3) writes what the name's extension says, ".bmp" a BMP and anything else a
// JPEG. So a file's format always matches its extension.

#include <string>

#include "ui/Platform.h"

namespace duvo {

struct PictureTarget {
    std::string fileName;
    PictureFormat format = PictureFormat::Jpeg;
};

PictureTarget pictureTarget(const std::string& fileName, int filterIndex);

// The default extension a save leaves for the next one.
const char* pictureExtension(PictureFormat format);

}  // namespace duvo
