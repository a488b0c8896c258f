#pragma once
// A list of texts: the items of list and combo boxes, the lines of a memo, or a
// free-standing list. Sorted lists put an added text at its place in the
// Polish text order; Insert keeps the position it is given.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace duvo {

enum class StringsChange { Inserted, Deleted, Replaced, Cleared, Reset };

// Where a list's selected index goes when an item is inserted or deleted at
// index: it follows its item, and a deleted item takes it along (-1).
int followSelection(int selected, StringsChange what, int index);

class TStrings {
public:
    TStrings() = default;
    TStrings(std::initializer_list<std::string> items);
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    // Out of range: an error, or the empty text in lists that read so (combo boxes).
    std::string operator[](int index) const;
    std::string Strings(int index) const { return (*this)[index]; }
    // Replaces the text at index, keeping its place.
    void SetStrings(int index, std::string text);

    // Adds at the end, or at the sorted place; returns the index it got.
    int Add(std::string text);
    void Insert(int index, std::string text);
    void Delete(int index);
    void Clear();
    // Index of the first item equal to text with letter case ignored, or -1.
    int IndexOf(std::string_view text) const;

    // The items as lines ended by "\r\n"; setting splits at "\r\n", "\n" or "\r".
    std::string Text() const;
    void SetText(std::string_view text);
    void Assign(const TStrings& other);
    void AddStrings(const TStrings& other);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);

    // A number kept with each item, moving with it (the check marks of a check list).
    int Data(int index) const;
    void SetData(int index, int value);

    std::vector<std::string> toVector() const;

    // For the owning control: told after every change, with the index concerned.
    void setOnChange(std::function<void(StringsChange, int)> onChange) { onChange_ = std::move(onChange); }
    void setOutOfRangeReadsEmpty(bool empty) { outOfRangeReadsEmpty_ = empty; }

private:
    struct Item {
        std::string text;
        int data = 0;
    };
    void check(int index, int limit) const;
    int sortedPlace(const std::string& text) const;
    void changed(StringsChange what, int index);

    std::vector<Item> items_;
    bool sorted_ = false;
    bool outOfRangeReadsEmpty_ = false;
    std::function<void(StringsChange, int)> onChange_;
};

// The first item, or the last one from `from` on, that reads exactly the text
// (letter case counting, unlike IndexOf); -1 when none does.
int indexOfExact(const TStrings& items, std::string_view text);
int lastIndexOfExact(const TStrings& items, std::string_view text, int from = 0);

}  // namespace duvo
