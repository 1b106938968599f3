#include "scl/ui/quick/QuickEditMenu.h"

#include "scl/ui/Menu.h"
#include "scl/ui/Translation.h"
#include "scl/ui/Window.h"

#include "hol/base/StringUtf8.h"

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

CStringUtf8 menuText(const char* key, const char* english)
{
    const CStringUtf8 dictionaryKey(key);
    return hasTranslation(dictionaryKey) ? translate(dictionaryKey) : CStringUtf8(english);
}

void appendCommand(IMenu& menu, int kind, const CStringUtf8& text, int commandId)
{
    if (IMenuItem* item = IMenuItem::createInstance(kind, text, commandId, CStringUtf8(), false))
        menu.appendMenuItem(item);
}

} // namespace

IMenu* createEditContextMenu(int kind, IMenuEvents* listener)
{
    IMenu* menu = IMenu::createInstance(kind, false);
    if (!menu)
        return nullptr;
    menu->setEventsListener(listener);
    appendCommand(*menu, kind, menuText("common-string.menu.copy", "Copy"), kEditMenuCopy);
    appendCommand(*menu, kind, menuText("common-string.menu.paste", "Paste"), kEditMenuPaste);
    appendCommand(*menu, kind, menuText("common-string.menu.delete", "Delete"), kEditMenuDelete);
    menu->appendSeparator();
    appendCommand(*menu, kind, menuText("common-string.menu.select-all", "Select All"), kEditMenuSelectAll);
    return menu;
}

bool isInsideControl(const IWindow& control, const CPoint& localPos)
{
    const CPosition client = control.getClientRect();
    return CPosition(0, 0, client.width, client.height).contains(localPos);
}

CPoint editMenuPosition(const IWindow& control, const CPoint& globalPos, const CPoint& localPos)
{
    if (isInsideControl(control, localPos))
        return globalPos;
    return control.mapToGlobal(CPoint(0, 0));
}

void popupEditContextMenu(IMenu& menu, const CEditMenuState& state, const CPoint& globalPos)
{
    menu.enableItem(kEditMenuCopy, state.copy);
    menu.enableItem(kEditMenuPaste, state.paste);
    menu.enableItem(kEditMenuDelete, state.erase);
    menu.enableItem(kEditMenuSelectAll, state.selectAll);
    menu.popup(globalPos);
}

} // namespace Zavez::scl
