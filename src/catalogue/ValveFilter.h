#pragma once
// The valve filter of the proposal window: the valve types that fit a kind, a
// nominal diameter, a Kvs and a connection.

#include <string>
#include <vector>

#include "catalogue/CatalogueImage.h"

namespace duvo {

// An empty text sets no filter. The Kvs is a text of the Kvs list.
struct ValveFilter {
    std::string kind;
    std::string diameter;
    std::string kvs;
    std::string connection;
};

// Each valve type once, in the order of its first record, whose records
// together offer every filter set: the kind among their kinds, the diameter
// and the connection among their entries, and a Kvs entry offered under the
// filter's Kvs text.
std::vector<std::string> filterValves(const ZaworyImage& image, const ValveFilter& filter);

}  // namespace duvo
