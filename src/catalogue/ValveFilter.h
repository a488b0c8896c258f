#pragma once
// The valve filter of the proposal window: the valve types that fit a kind, a
// nominal diameter, a Kvs and a connection, and the option of a picked valve
// that the filter points at.

#include <cstddef>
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

enum class ValveFilterColumn { kind, diameter, kvs, connection };

// A valve's entry fits the filter's text of its column when it is that text;
// a Kvs entry fits when it is offered under that text ("6,30" fits "6,3").
bool entryFits(ValveFilterColumn column, const std::string& entry, const std::string& text);

// Each valve type once, in the order of its first record, whose records
// together offer every filter set: the kind among their kinds, and an entry
// that fits the diameter, the Kvs and the connection.
std::vector<std::string> filterValves(const ZaworyImage& image, const ValveFilter& filter);

// Where a picked valve's list of options starts: at the first option that
// fits the filter's text, or at the first of all when the text is empty or
// fits none.
std::size_t startingOption(ValveFilterColumn column, const std::vector<std::string>& options,
                           const std::string& text);

}  // namespace duvo
