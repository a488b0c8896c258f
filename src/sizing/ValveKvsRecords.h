#pragma once
// The valve catalogue image as the Kvs offer and the picks read it: for each
// record in use, its name and its lists of nominal diameters and Kvs texts.

#include <vector>

#include "catalogue/CatalogueImage.h"
#include "sizing/KvsOffer.h"

namespace duvo {

std::vector<ValveKvsRecord> valveKvsRecords(const ZaworyImage& image);

}  // namespace duvo
