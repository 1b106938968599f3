#pragma once

// Keeps the window the player works in at the front while a modal window
// opens for another, inactive window, so that his keystrokes stay where he
// types: the new window is shown without taking the activation.
// The window-level half of the same step (lifting the focus window above
// everything for one event-loop turn) is left out on Linux: toggling
// stay-on-top there recreates native windows, and they flicker.

#include "scl/ui/Window.h"

class QObject;

namespace Zavez::scl
{

// owner: the owner's window, or null when the owner is not to be considered;
// modalObject: the Qt object of the window or box about to be shown; kind:
// the owner's windowing subsystem.
void keepFocusWindowInFront(IWindow* owner, QObject* modalObject, WindowingSubsystem kind);

} // namespace Zavez::scl
