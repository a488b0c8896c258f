#include "ui/Strings.h"

#include <algorithm>

#include "common/Collation.h"
#include "ui/Errors.h"

namespace duvo {

int followSelection(int selected, StringsChange what, int index) {
    if (selected < 0 || selected < index) {
        return selected;
    }
    switch (what) {
        case StringsChange::Inserted:
            return selected + 1;
        case StringsChange::Deleted:
            return selected == index ? -1 : selected - 1;
        default:
            return selected;
    }
}

TStrings::TStrings(std::initializer_list<std::string> items) {
    for (const std::string& s : items) {
        items_.push_back({s, 0});
    }
}

void TStrings::check(int index, int limit) const {
    if (index < 0 || index > limit) {
        throw EListError(index);
    }
}

std::string TStrings::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        if (outOfRangeReadsEmpty_) {
            return {};
        }
        throw EListError(index);
    }
    return items_[static_cast<std::size_t>(index)].text;
}

void TStrings::SetStrings(int index, std::string text) {
    check(index, Count() - 1);
    items_[static_cast<std::size_t>(index)].text = std::move(text);
    changed(StringsChange::Replaced, index);
}

int TStrings::sortedPlace(const std::string& text) const {
    auto it = std::upper_bound(
        items_.begin(), items_.end(), text,
        [](const std::string& t, const Item& item) { return polishCompare(t, item.text) < 0; });
    return static_cast<int>(it - items_.begin());
}

int TStrings::Add(std::string text) {
    int index = sorted_ ? sortedPlace(text) : Count();
    items_.insert(items_.begin() + index, Item{std::move(text), 0});
    changed(StringsChange::Inserted, index);
    return index;
}

void TStrings::Insert(int index, std::string text) {
    check(index, Count());
    items_.insert(items_.begin() + index, Item{std::move(text), 0});
    changed(StringsChange::Inserted, index);
}

void TStrings::Delete(int index) {
    check(index, Count() - 1);
    items_.erase(items_.begin() + index);
    changed(StringsChange::Deleted, index);
}

void TStrings::Clear() {
    items_.clear();
    changed(StringsChange::Cleared, -1);
}

int TStrings::IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i) {
        if (sameTextIgnoringCase(items_[static_cast<std::size_t>(i)].text, text)) {
            return i;
        }
    }
    return -1;
}

int indexOfExact(const TStrings& items, std::string_view text) {
    for (int i = 0; i < items.Count(); ++i) {
        if (items[i] == text) {
            return i;
        }
    }
    return -1;
}

int lastIndexOfExact(const TStrings& items, std::string_view text, int from) {
    for (int i = items.Count() - 1; i >= from; --i) {
        if (items[i] == text) {
            return i;
        }
    }
    return -1;
}

std::string TStrings::Text() const {
    std::string out;
    for (const Item& item : items_) {
        out += item.text;
        out += "\r\n";
    }
    return out;
}

void TStrings::SetText(std::string_view text) {
    items_.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            items_.push_back({std::string(text.substr(start)), 0});
            break;
        }
        items_.push_back({std::string(text.substr(start, end - start)), 0});
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    if (sorted_) {
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& b) { return polishCompare(a.text, b.text) < 0; });
    }
    changed(StringsChange::Reset, -1);
}

void TStrings::Assign(const TStrings& other) {
    if (&other == this) {
        return;
    }
    items_.clear();
    for (const Item& item : other.items_) {
        items_.push_back({item.text, 0});
    }
    if (sorted_) {
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& b) { return polishCompare(a.text, b.text) < 0; });
    }
    changed(StringsChange::Reset, -1);
}

void TStrings::AddStrings(const TStrings& other) {
    std::vector<std::string> texts = other.toVector();
    for (std::string& s : texts) {
        Add(std::move(s));
    }
}

void TStrings::SetSorted(bool sorted) {
    if (sorted == sorted_) {
        return;
    }
    sorted_ = sorted;
    if (sorted_) {
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& b) { return polishCompare(a.text, b.text) < 0; });
        changed(StringsChange::Reset, -1);
    }
}

int TStrings::Data(int index) const {
    check(index, Count() - 1);
    return items_[static_cast<std::size_t>(index)].data;
}

void TStrings::SetData(int index, int value) {
    check(index, Count() - 1);
    items_[static_cast<std::size_t>(index)].data = value;
    changed(StringsChange::Replaced, index);
}

std::vector<std::string> TStrings::toVector() const {
    std::vector<std::string> out;
    out.reserve(items_.size());
    for (const Item& item : items_) {
        out.push_back(item.text);
    }
    return out;
}

void TStrings::changed(StringsChange what, int index) {
    if (onChange_) {
        onChange_(what, index);
    }
}

}  // namespace duvo
