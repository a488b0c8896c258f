#pragma once
// The Kvs list the program offers wherever a catalogue Kvs is chosen: an empty
// item, then the catalogue values above 0 and below 1000, each rounded half up
// to 2 decimals, in ascending order, each text once. The sizing window and the
// proposal window build it by the same rule.

#include <string>
#include <vector>

namespace duvo {

// The text under which a catalogue Kvs text is offered: "4,0" gives "4",
// "0,125" gives "0,13". Fails with EConvertError on a text that is not a number.
std::string kvsItemText(const std::string& catalogueText);

// Builds the list from the catalogue texts (taken in order; an empty text is
// skipped) into `list`: each value is inserted between its neighbours in a
// list bounded by the markers "0" and "1000", which are removed at the end. A
// value not strictly between two listed values, or whose text is listed
// already, is left out. A text that is not a number fails with EConvertError;
// `list` then holds the markers and what was inserted before it.
void buildKvsList(const std::vector<std::string>& catalogueTexts, std::vector<std::string>& list);

}  // namespace duvo
