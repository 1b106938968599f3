#pragma once

#include "gui/base/SkinLS.h"
#include "gui/base/SkinsManager.h"

namespace Zavez::gui
{

// Translated strings and date texts of one skins manager's active skin, for
// formatters and other code without a dialog (made over the client skins
// manager or a table's). The manager is not owned and must outlive it.
class CSkinLSImpl final : public CSkinLS
{
public:
    explicit CSkinLSImpl(CSkinsManagerBase* manager) : m_manager(manager) {}

    CNLSDictionary& skinDictionary() const override { return m_manager->skinStrings(); }

private:
    CSkinsManagerBase* m_manager;
};

} // namespace Zavez::gui
