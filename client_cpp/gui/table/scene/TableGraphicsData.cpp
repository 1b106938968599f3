#include "gui/table/scene/TableGraphicsData.h"

#include "gui/table/GameDataHelper.h"
#include "scl/base/Assert.h"

#include <cstring>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

bool isLetterOf(int letter, const char* letters)
{
    return letter != 0 && std::strchr(letters, letter) != nullptr;
}

} // namespace

CTableGraphicsData::CTableGraphicsData(CGameDataHelperBase& dataHelper, bool isReplay)
    : CTableGraphicsDataBase(dataHelper, isReplay)
{
    m_playerChineseSeats.max_load_factor(1.0f);
}

CTableGraphicsData::~CTableGraphicsData() = default;

void CTableGraphicsData::copyStateFrom(const CTableGraphicsDataBase& previous)
{
    CTableGraphicsDataBase::copyStateFrom(previous);
}

void CTableGraphicsData::setSeatScoreText(size_t seat, const CStringUtf8& text)
{
    m_seatScoreTexts.at(seat).text = text;
}

void CTableGraphicsData::setSeatScoreColor(size_t seat, uint32_t color)
{
    m_seatScoreTexts.at(seat).color = color;
}

void CTableGraphicsData::setTableInsuranceText(const CStringUtf8& text)
{
    const scl::CPosition& position = m_tableInsuranceText.position();
    if (position.width >= 0 && position.height >= 0)
        m_tableInsuranceText.setText(text);
}

const CPlayerChineseSeatDesc& CTableGraphicsData::playerChineseSeatDesc(int key) const
{
    SCL_ASSERT(!m_playerChineseSeats.empty());
    const auto found = m_playerChineseSeats.find(key);
    if (found != m_playerChineseSeats.end())
        return found->second;
    return m_playerChineseSeats.begin()->second;
}

bool CTableGraphicsData::isWinningCard(int card, size_t seat) const
{
    if (card == -1)
        return false;
    // Only the poker helper keeps combinations.
    const auto* helper = dynamic_cast<const CGameDataHelper*>(&m_dataHelper);
    if (helper == nullptr)
        return false;
    const uint64_t seatIndex = seat;
    if (helper->isCardInHighCombination(card, seatIndex))
        return true;
    const int type = gameType();
    const int potType = m_dataHelper.m_gameParameters.m_potType;
    const bool secondRun = m_dataHelper.m_tableInfo.runItTwiceMode != '_' &&
                           isLetterOf(type, "6GHJOPXYZ[]") && (potType == 'U' || potType == 'P');
    if (secondRun && helper->isCardInSecondBoardHighCombination(card, seatIndex))
        return true;
    if (!isLetterOf(type, "CEGPT]"))
        return false;
    if (helper->isCardInLowCombination(card, seatIndex))
        return true;
    return secondRun && helper->isCardInSecondBoardLowCombination(card, seatIndex);
}

} // namespace Zavez::gui
