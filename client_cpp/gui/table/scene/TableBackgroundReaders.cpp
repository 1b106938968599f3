#include "gui/table/scene/TableBackgroundReaders.h"

#include "gui/base/SkinLSImpl.h"
#include "gui/base/SkinsManager.h"
#include "gui/table/GameDataHelperBase.h"
#include "gui/table/scene/TableGraphicsDataBase.h"

namespace Zavez::gui
{

void readVuraRuTableBackground(const CGameDataHelperBase& helper, const hol::base::CStringUtf8& formPath,
                               CTableGraphicsDataBase& model, CTableSkinsManager& tableSkins)
{
    helper.loadSpinAndGoTableBackgroundImage(formPath, tableSkins.resLoader(), tableSkins.tableId(),
                                             model.m_tableBackground);
}

void readTableInfoSection(const CGameDataHelperBase& helper, const hol::base::CStringUtf8& formPath,
                          CTableGraphicsDataBase& model, CTableSkinsManager& tableSkins)
{
    const CSkinLSImpl strings(&tableSkins);
    helper.loadPrizePoolImageInto(formPath, tableSkins.resLoader(), strings, model.m_tableInfoImage);
}

} // namespace Zavez::gui
