#pragma once

// Two table-skin elements whose reading lives with the table's game data
// helper (it knows the tournament and the selected background skin): the
// Vura&Ru table background and the table information image with its
// prize-pool text, read into the layout model.

#include "hol/base/StringUtf8.h"

namespace Zavez::gui
{

class CGameDataHelperBase;
class CTableGraphicsDataBase;
class CTableSkinsManager;

// The Vura&Ru background of the selected table background skin into
// m_tableBackground; nothing when the skin has none.
void readVuraRuTableBackground(const CGameDataHelperBase& helper, const hol::base::CStringUtf8& formPath,
                               CTableGraphicsDataBase& model, CTableSkinsManager& tableSkins);
// "/tablegraphics/table_info" into m_tableInfoImage when it has
// "characters"; never throws.
void readTableInfoSection(const CGameDataHelperBase& helper, const hol::base::CStringUtf8& formPath,
                          CTableGraphicsDataBase& model, CTableSkinsManager& tableSkins);

} // namespace Zavez::gui
