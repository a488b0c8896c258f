#pragma once
// The valve catalogue image as the Kvs offer and the picks read it: the
// records in use, each with its lists of nominal diameters and Kvs texts up to
// the first empty cell. A catalogue repeats a few short texts many times, so a
// cell is first known by its key, its bytes packed into a number, and only the
// first cell of each key is read as text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "catalogue/CatalogueImage.h"
#include "catalogue/CatalogueLists.h"

namespace duvo {

// A cell's bytes up to its NUL: equal keys, equal texts. Never 0 for a cell
// of a list, which is not empty. For the Kvs and diameter columns, whose
// cells are at most 8 bytes wide.
using CellKey = std::uint64_t;
CellKey cellKey(const ZaworRow& row, ZaworColumn column);

// Calls f(record) for each record in use, in file order.
template <class F>
void forValvesInUse(const ZaworyImage& image, F f) {
    const std::size_t n = inUseCount(image);
    for (std::size_t i = 0; i < n; ++i) {
        f(image[i]);
    }
}

// Values by cell key: open addressing over a table that grows, as most
// catalogues hold few distinct texts and some hold many.
template <class Value>
class CellKeyTable {
public:
    // The value under the key; a new key gets make(), which may fail and
    // then adds nothing.
    template <class Make>
    Value& get(CellKey key, Make make, bool& added) {
        if ((count_ + 1) * 2 > slots_.size()) {
            grow();
        }
        Slot& slot = slots_[find(key)];
        added = slot.key == 0;
        if (added) {
            slot.value = make();
            slot.key = key;
            ++count_;
        }
        return slot.value;
    }

private:
    struct Slot {
        CellKey key = 0;
        Value value{};
    };

    std::size_t find(CellKey key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 40) & mask;
        while (slots_[i].key != 0 && slots_[i].key != key) {
            i = (i + 1) & mask;
        }
        return i;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old) {
            if (s.key != 0) {
                slots_[find(s.key)] = s;
            }
        }
    }

    std::vector<Slot> slots_ = std::vector<Slot>(32);
    std::size_t count_ = 0;
};

// The texts of one column's cells, each once, in order of first appearance.
class DistinctTexts {
public:
    explicit DistinctTexts(ZaworColumn column) : column_(column) {}

    void add(const ZaworRow& row);
    std::vector<std::string> take() { return std::move(texts_); }

private:
    ZaworColumn column_;
    CellKeyTable<bool> keys_;
    // Two byte strings may read alike (bytes outside the code page read as "?").
    std::unordered_set<std::string> seen_;
    std::vector<std::string> texts_;
};

}  // namespace duvo
