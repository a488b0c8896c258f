#pragma once
// The catalogue offer of one computed state: the state's Kvs list from the
// valve catalogue, the preselected Kvs (the first that exceeds Kv by more than
// 0 and less than 100 m3/h) and the nominal diameters of the valves offering it.

#include <string>
#include <vector>

#include "catalogue/CatalogueImage.h"
#include "sizing/TabState.h"

namespace duvo {

struct KvsOffer {
    // The state's hidden scratch list: the catalogue's Kvs texts, each once,
    // and the empty item. On the water tab in order of first appearance with
    // the empty item last; on the other-liquids tab in sorted text order (the
    // empty item first). The Kvs list takes the values in this order.
    std::vector<std::string> catalogueTexts;
    // The Kvs combo's items (the empty item first); in the nominal water state
    // the parameter check's Kvs combo receives the same items. Built in place:
    // after a failure they hold the markers and the values inserted so far.
    std::vector<std::string> kvsItems;
    // The Kvs combo's selection: -1 none; 0 the empty item (water tab, when an
    // item lies at or below Kv and none qualifies); otherwise the chosen Kvs.
    int selected = -1;
    // The state's Kvs-found flag; when false the run's tail shows "Brak zaworu
    // odpowiadającego wartości Kv".
    bool kvsFound = false;
    // Some item lies at or below Kv: the state's velocity and travel labels get
    // the normal colour.
    bool labelsReset = false;
    // The diameter combo's texts in the order added; the sorted combo orders
    // them, selects its first and sets the velocity edit's font to black.
    std::vector<std::string> diameters;
};

// The Kvs texts of the records in use (from the first, up to the first free
// one), each once, in order of first appearance.
std::vector<std::string> catalogueKvsTexts(const ZaworyImage& image);

// The diameters of every valve that lists a Kvs offered under `kvsItem` (by the
// Kvs-list rule, so "4,0" and "6,30" count for "4" and "6,3"), each text once,
// in the order added. An empty item matches nothing.
std::vector<std::string> diametersFor(const ZaworyImage& image, const std::string& kvsItem);

// Steps 2 to 9 of the offer for a state whose working Kv is above 0; `kvText`
// is the state's Kv edit. A catalogue Kvs text that is not a number fails with
// EConvertError before the choice, leaving the Kvs-found flag alone.
void offerKvs(const ZaworyImage& image, Tab tab, const std::string& kvText, KvsOffer& out);

}  // namespace duvo
