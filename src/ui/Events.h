#pragma once
// Event types of the controls and a helper that binds a form's member handler:
//   Edit14->OnChange = bind(this, &TForm4::Edit14Change);

#include <cstdint>
#include <functional>
#include <utility>

#include "ui/Keys.h"

namespace duvo {

class TObject;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TMouseWheelUpDownEvent =
    std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

template <class C, class... Args>
auto bind(C* object, void (C::*handler)(Args...)) {
    return [object, handler](Args... args) { (object->*handler)(std::forward<Args>(args)...); };
}

}  // namespace duvo
