#pragma once
// The records of the valve and actuator catalogue files. Every field of a row is
// a fixed-width CP1250 text cell ended by a NUL; every column is a list whose
// entry j sits in row j. The structs are the exact bytes of the files.

#include <concepts>
#include <cstddef>
#include <string>

#include "common/Cp1250.h"

namespace duvo {

enum class ZaworColumn { nazwa, srednica, kvs, przylacze, silownik, rodzaj };
enum class SilownikColumn { nazwa, sterowanie, sprzezenie, napiecie, dodatki };

struct ZaworRow {
    using Column = ZaworColumn;
    char nazwa[16];
    char srednica[6];
    char kvs[8];
    char przylacze[25];
    char silownik[25];
    char rodzaj[20];
};

struct ZaworRec {
    using Row = ZaworRow;
    static constexpr std::size_t kRows = 50;
    ZaworRow rows[kRows];
};

struct SilownikRow {
    using Column = SilownikColumn;
    char nazwa[20];
    char sterowanie[30];
    char sprzezenie[30];
    char napiecie[20];
    char dodatki[50];
};

struct SilownikRec {
    using Row = SilownikRow;
    static constexpr std::size_t kRows = 15;
    SilownikRow rows[kRows];
};

static_assert(sizeof(ZaworRow) == 100);
static_assert(offsetof(ZaworRow, nazwa) == 0);
static_assert(offsetof(ZaworRow, srednica) == 16);
static_assert(offsetof(ZaworRow, kvs) == 22);
static_assert(offsetof(ZaworRow, przylacze) == 30);
static_assert(offsetof(ZaworRow, silownik) == 55);
static_assert(offsetof(ZaworRow, rodzaj) == 80);
static_assert(sizeof(ZaworRec) == 5000);

static_assert(sizeof(SilownikRow) == 150);
static_assert(offsetof(SilownikRow, nazwa) == 0);
static_assert(offsetof(SilownikRow, sterowanie) == 20);
static_assert(offsetof(SilownikRow, sprzezenie) == 50);
static_assert(offsetof(SilownikRow, napiecie) == 80);
static_assert(offsetof(SilownikRow, dodatki) == 100);
static_assert(sizeof(SilownikRec) == 2250);

template <class Rec>
concept CatalogueRecord = std::same_as<Rec, ZaworRec> || std::same_as<Rec, SilownikRec>;

// Where a column's cell lies within its row.
struct CellSpan {
    std::size_t offset;
    std::size_t width;
};

constexpr CellSpan cellSpan(ZaworColumn column) {
    switch (column) {
        case ZaworColumn::nazwa:
            return {offsetof(ZaworRow, nazwa), sizeof(ZaworRow::nazwa)};
        case ZaworColumn::srednica:
            return {offsetof(ZaworRow, srednica), sizeof(ZaworRow::srednica)};
        case ZaworColumn::kvs:
            return {offsetof(ZaworRow, kvs), sizeof(ZaworRow::kvs)};
        case ZaworColumn::przylacze:
            return {offsetof(ZaworRow, przylacze), sizeof(ZaworRow::przylacze)};
        case ZaworColumn::silownik:
            return {offsetof(ZaworRow, silownik), sizeof(ZaworRow::silownik)};
        case ZaworColumn::rodzaj:
            return {offsetof(ZaworRow, rodzaj), sizeof(ZaworRow::rodzaj)};
    }
    return {0, 0};
}

constexpr CellSpan cellSpan(SilownikColumn column) {
    switch (column) {
        case SilownikColumn::nazwa:
            return {offsetof(SilownikRow, nazwa), sizeof(SilownikRow::nazwa)};
        case SilownikColumn::sterowanie:
            return {offsetof(SilownikRow, sterowanie), sizeof(SilownikRow::sterowanie)};
        case SilownikColumn::sprzezenie:
            return {offsetof(SilownikRow, sprzezenie), sizeof(SilownikRow::sprzezenie)};
        case SilownikColumn::napiecie:
            return {offsetof(SilownikRow, napiecie), sizeof(SilownikRow::napiecie)};
        case SilownikColumn::dodatki:
            return {offsetof(SilownikRow, dodatki), sizeof(SilownikRow::dodatki)};
    }
    return {0, 0};
}

// The most characters a cell of the column holds (its width less the NUL).
template <class Column>
constexpr std::size_t cellCapacity(Column column) {
    return cellSpan(column).width - 1;
}

template <class Row>
const char* cellOf(const Row& row, typename Row::Column column) {
    return reinterpret_cast<const char*>(&row) + cellSpan(column).offset;
}

template <class Row>
char* cellOf(Row& row, typename Row::Column column) {
    return reinterpret_cast<char*>(&row) + cellSpan(column).offset;
}

// The text of a cell, as UTF-8: up to its first NUL or its width. A cell of
// plain ASCII, as most are, reads as it stands without the code page.
template <class Row>
std::string cellText(const Row& row, typename Row::Column column) {
    const char* cell = cellOf(row, column);
    const std::size_t width = cellSpan(column).width;
    std::size_t length = 0;
    unsigned char high = 0;
    while (length < width && cell[length] != '\0') {
        high |= static_cast<unsigned char>(cell[length]) & 0x80;
        ++length;
    }
    if (high == 0) {
        return std::string(cell, length);
    }
    return readCell(cell, width);
}

// A text longer than the cell holds is cut to its capacity; nothing outside
// the cell changes.
template <class Row>
void setCellText(Row& row, typename Row::Column column, const std::string& text) {
    writeCell(cellOf(row, column), cellSpan(column).width, text);
}

template <class Row>
bool cellEmpty(const Row& row, typename Row::Column column) {
    return *cellOf(row, column) == '\0';
}

}  // namespace duvo
