#pragma once

// The context menu the Quick text controls share: Copy, Paste, Delete, a
// separator and Select All, in the client's language when the dictionary
// has the words. The control enables the items before each showing and
// hears the chosen command as its menu listener.

#include "scl/base/Position.h"

namespace Zavez::scl
{

class IMenu;
class IMenuEvents;
class IWindow;

enum EditMenuCommand : int
{
    kEditMenuCopy = 1,
    kEditMenuPaste = 2,
    kEditMenuDelete = 3,
    kEditMenuSelectAll = 4,
};

struct CEditMenuState
{
    bool copy = false;
    bool paste = false;
    bool erase = false;
    bool selectAll = false;
};

// A new pop-up menu of the given back-end kind with the four commands and
// the listener; null when the kind has no menus. The caller owns it.
IMenu* createEditContextMenu(int kind, IMenuEvents* listener);
// Whether a control-local point lies in the control's client rectangle.
bool isInsideControl(const IWindow& control, const CPoint& localPos);
// Where a request at a control-local point opens the menu: the global point
// inside the control, the control's top-left corner outside it.
CPoint editMenuPosition(const IWindow& control, const CPoint& globalPos, const CPoint& localPos);
void popupEditContextMenu(IMenu& menu, const CEditMenuState& state, const CPoint& globalPos);

} // namespace Zavez::scl
