#pragma once
// The look of every window, whatever the desktop: the classic 3-D style with
// its fixed colours, a sans-serif font of 11 pixels for what the model does
// not set itself, and each password box showing its own password character.

namespace duvo {

// Sets the application's style, palette and font; needs the QApplication.
void applyClassicLook();

}  // namespace duvo
