#pragma once
// Where every control below a parent stands, with its font size and whether it
// shows, by name: what a print must leave as it found it.

#include <map>
#include <string>
#include <tuple>

#include "ui/Control.h"

namespace duvo::test {

using Geometry = std::map<std::string, std::tuple<int, int, int, int, int, bool>>;

inline Geometry geometry(const TWinControl& parent) {
    Geometry out;
    for (const TControl* c : parent.controls()) {
        out[c->Name()] = {c->Left(), c->Top(), c->Width(), c->Height(), c->Font().Size, c->Visible()};
        if (c->isWindowed()) {
            Geometry inner = geometry(static_cast<const TWinControl&>(*c));
            out.insert(inner.begin(), inner.end());
        }
    }
    return out;
}

}  // namespace duvo::test
