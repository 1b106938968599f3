#pragma once

// Hot keys are stored by Windows virtual-key code, while X11 reports
// keysyms: this maps the toolkit's key (with its keypad flag) to that code.

#include <cstdint>

class QKeyEvent;

namespace Zavez::cc
{

// Digits, letters, F-keys, the keypad (0x60-0x6F), navigation and the
// punctuation of the US layout; 0 for a key without a code.
uint32_t windowsVirtualKey(int qtKey, bool keypad);
uint32_t windowsVirtualKey(const QKeyEvent& event);

} // namespace Zavez::cc
