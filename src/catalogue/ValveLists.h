#pragma once
// The valve catalogue as the proposal window offers it: the lists its valve
// filters choose from, the Kvs text under which a catalogue Kvs is offered,
// and what one valve type offers once picked.

#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueImage.h"

namespace duvo {

// Every list holds each text once, in the order met over the records in use.
struct ValveLists {
    std::vector<std::string> names;
    std::vector<std::string> kinds;
    std::vector<std::string> diameters;
    // The Kvs texts as stored.
    std::vector<std::string> kvsTexts;
    // The Kvs list: "" first, then the values in ascending order under their offered texts.
    std::vector<std::string> kvsItems;
    std::vector<std::string> connections;
};

ValveLists valveLists(const ZaworyImage& image);

// The kinds of a valve: its `rodzaj` entries up to the first that is empty or
// consists of exactly 19 spaces.
std::vector<std::string> valveKinds(const ZaworRec& record);

// The text under which a catalogue Kvs text stands in the Kvs list ("6,30"
// gives "6,3"); none for a text that is not a number or whose value is not
// above 0 and below 1000.
std::optional<std::string> offeredKvs(const std::string& catalogueText);

// The union of the lists of every record in use that bears the name.
struct PickedValve {
    std::vector<std::string> kinds;
    std::vector<std::string> diameters;
    std::vector<std::string> kvs;
    std::vector<std::string> connections;
    std::vector<std::string> actuators;
};

PickedValve pickedValve(const ZaworyImage& image, const std::string& name);

}  // namespace duvo
