#pragma once
// The valve catalogue image as the Kvs offer and the picks read it: the
// records in use, each with its lists of nominal diameters and Kvs texts up to
// the first empty cell. A catalogue repeats a few short texts many times, so a
// cell is first known by its key, its bytes packed into a number, and only the
// first cell of each key is read as text.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalogue/CatalogueImage.h"
#include "catalogue/CatalogueLists.h"

namespace duvo {

// A cell's bytes up to its NUL (the whole cell when it has none): equal keys,
// equal texts; 0 for an empty cell. For the Kvs and diameter columns, whose
// cells are at most 8 bytes wide.
using CellKey = std::uint64_t;

template <ZaworColumn column>
CellKey cellKey(const ZaworRow& row) {
    constexpr CellSpan span = cellSpan(column);
    static_assert(span.width <= sizeof(CellKey));
    static_assert(std::endian::native == std::endian::little);
    CellKey bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<const char*>(&row) + span.offset, span.width);
    // The high bit of every NUL byte; the lowest one marks the first NUL.
    const CellKey nul = (bytes - 0x0101010101010101ULL) & ~bytes & 0x8080808080808080ULL;
    if (nul == 0) {
        return bytes;
    }
    return bytes & ((CellKey{1} << (std::countr_zero(nul) & ~7)) - 1);
}

// Calls f(row, key) for each row of the record's list in the column, from row
// 0 until f answers true or the list ends; answers whether f did.
template <ZaworColumn column, class F>
bool anyListCell(const ZaworRec& record, F&& f) {
    for (const ZaworRow& row : record.rows) {
        const CellKey key = cellKey<column>(row);
        if (key == 0) {
            return false;
        }
        if (f(row, key)) {
            return true;
        }
    }
    return false;
}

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
    // The value under a key other than 0; a new key gets make(), which may
    // fail and then adds nothing.
    template <class Make>
    Value& get(CellKey key, Make make) {
        Slot& slot = slotFor(key);
        if (slot.key == 0) {
            slot.value = make();
            fill(slot, key);
        }
        return slot.value;
    }

    // Adds a key other than 0; true when it is new.
    bool add(CellKey key) {
        Slot& slot = slotFor(key);
        if (slot.key != 0) {
            return false;
        }
        fill(slot, key);
        return true;
    }

private:
    struct Slot {
        CellKey key = 0;
        Value value{};
    };

    // The key's slot, or the free one where it belongs.
    Slot& slotFor(CellKey key) {
        if ((count_ + 1) * 2 > slots_.size()) {
            grow();
        }
        return slots_[find(key)];
    }

    void fill(Slot& slot, CellKey key) {
        slot.key = key;
        ++count_;
    }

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

// Texts, each once, in order of first appearance.
class TextsOnce {
public:
    void add(std::string text);
    std::vector<std::string> take() { return std::move(texts_); }

private:
    std::unordered_set<std::string> seen_;
    std::vector<std::string> texts_;
};

// The texts of one column's cells, each once, in order of first appearance.
template <ZaworColumn column>
class DistinctTexts {
public:
    void add(const ZaworRow& row, CellKey key) {
        if (keys_.add(key)) {
            // Two byte strings may read alike (bytes outside the code page read as "?").
            texts_.add(cellText(row, column));
        }
    }

    std::vector<std::string> take() { return texts_.take(); }

private:
    CellKeyTable<bool> keys_;
    TextsOnce texts_;
};

// The texts of one column's lists over the records in use, each once, in
// order of first appearance. A cell too wide for a key is known by its bytes.
template <ZaworColumn column>
std::vector<std::string> distinctTexts(const ZaworyImage& image) {
    if constexpr (cellSpan(column).width <= sizeof(CellKey)) {
        DistinctTexts<column> texts;
        forValvesInUse(image, [&](const ZaworRec& r) {
            anyListCell<column>(r, [&](const ZaworRow& row, CellKey key) {
                texts.add(row, key);
                return false;
            });
        });
        return texts.take();
    } else {
        std::unordered_set<std::string_view> seen;
        TextsOnce texts;
        forValvesInUse(image, [&](const ZaworRec& r) {
            for (const ZaworRow& row : r.rows) {
                const char* cell = cellOf(row, column);
                const std::string_view bytes(cell, strnlen(cell, cellSpan(column).width));
                if (bytes.empty()) {
                    break;
                }
                if (seen.insert(bytes).second) {
                    texts.add(cellText(row, column));
                }
            }
        });
        return texts.take();
    }
}

}  // namespace duvo
