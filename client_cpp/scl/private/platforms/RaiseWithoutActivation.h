#pragma once

// Keeps the window the player works in at the front while a modal window
// opens for another, inactive window: the new window is shown without
// taking the activation. Linux keeps only this portable half; window levels
// are a matter of the desktop there.

#include "scl/ui/Window.h"

class QObject;

namespace Zavez::scl
{

// host: the owner's window, or null when the owner is not to be considered;
// object: the Qt object of the window or box about to be shown.
void raiseWithoutActivation(IWindow* host, QObject* object, WindowingSubsystem kind);

} // namespace Zavez::scl
