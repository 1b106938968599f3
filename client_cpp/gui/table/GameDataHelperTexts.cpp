// The texts, form names and table-skin paths of the game data helper, and
// chip amounts shown in big blinds.

#include "gui/table/GameDataHelperBase.h"
#include "gui/table/TableFormNames.h"

#include <algorithm>
#include <climits>

#include "gui/GameOptionsHolder.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinLS.h"
#include "gui/base/SkinsHolder.h"
#include "gui/base/SkinsManager.h"
#include "hol/base/system/Mutex.h"
#include "hol/base/xml/XmlElem.h"
#include "logic/Money.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/ImageWithPoint.h"
#include "utils/ZavezFormatter.h"
#include "wire/CurrencyInfo.h"

namespace Zavez::gui
{

using hol::base::CStringUtf8;
using utils::ZavezFormatter::formatMoney;

namespace
{
std::function<const CGameOptionsHolder*()>& gameOptionsSource()
{
    static std::function<const CGameOptionsHolder*()> source;
    return source;
}

// The hold'em, Omaha and draw families.
bool countsInBigBlinds(int gameType)
{
    switch (gameType)
    {
    case '6':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'G':
    case 'H':
    case 'J':
    case 'O':
    case 'P':
    case 'Q':
    case 'X':
    case 'Y':
    case 'Z':
    case '[':
    case ']':
    case '^':
        return true;
    default:
        return false;
    }
}
} // namespace

CStringUtf8 CGameDataHelperBase::stakesText(const CSkinLS& skin) const
{
    const char* key =
        m_tableInfo.GT == 'K' ? "common-string.table-stakes-ante-only-fmt" : "common-string.table-stakes-fmt";
    return skin.getFormatString(key).arg(formatMoney(m_tableInfo.smallBlind, m_tableInfo.MT),
                                         formatMoney(m_tableInfo.bigBlind, m_tableInfo.MT));
}

CStringUtf8 CGameDataHelperBase::handNumberText(const CSkinLS& skin) const
{
    return skin.getFormatString("dlg.table.tablegraphics.hand-current-val").arg(m_gameState->gameId);
}

CStringUtf8 CGameDataHelperBase::formName(CResLoader& loader, int orientation, bool* verticalAvailable) const
{
    return tableFormName(loader, m_isPreview, "/table", "/table_preview", phoneFormSuffix(), "table",
                         m_tableInfo.seats, orientation, verticalAvailable);
}

CStringUtf8 CGameDataHelperBase::layoutFormName(CResLoader& loader, int orientation, const CStringUtf8& base,
                                                bool* verticalAvailable) const
{
    return gui::layoutFormName(loader, base, phoneFormSuffix(), "table", m_tableInfo.seats, orientation,
                               verticalAvailable);
}

CStringUtf8 CGameDataHelperBase::phoneFormSuffix() const
{
    return m_isPhoneLayout ? CStringUtf8("_xphone") : CStringUtf8();
}

CStringUtf8 CGameDataHelperBase::bountyInfoText(uint32_t playerId) const
{
    const CTablePlayerInfo player = tablePlayerInfo(playerId);
    if (player.playerId == 0)
        return CStringUtf8();
    const CTournamentInfoEx tournament = tournamentInfo();
    const int moneyType = tournament.bnty_MoneyType;
    CNLSDictionary& texts = CNLSDictionary::instance();
    CStringUtf8 result;
    if (tournament.bnty_useProgressiveKnockout)
    {
        const double part = tournament.bnty_progressiveKnockoutPart;
        const double reward = static_cast<double>(player.bntyKnockoutReward);
        const auto own = static_cast<int64_t>(reward * part);
        const auto onHead = static_cast<int64_t>(reward * (1.0 - part));
        result = texts.getText("dlg.table.tablegraphics.bounty-progressive-knockout-info")
                     .arg(fundsToString(own, moneyType), fundsToString(onHead, moneyType));
    }
    int64_t bounty = 0;
    if (player.bounty && tournament.bnty_useBounty)
        bounty += tournament.bnty_bountyValue;
    if (player.pro && tournament.bnty_useBountyPro)
        bounty += tournament.bnty_bountyProValue;
    if (bounty > 0)
    {
        if (!result.isEmpty())
            result += "\n";
        result += texts.getText("dlg.table.tablegraphics.bounty-info").arg(fundsToString(bounty, moneyType));
    }
    return result;
}

CStringUtf8 CGameDataHelperBase::formatWithGameLetter(const CStringUtf8& pattern, const CStringUtf8& text,
                                                      int letter)
{
    CStringUtf8 result;
    const char* at = pattern.c_str();
    const char* end = at + pattern.byteSize();
    while (at != end)
    {
        if (*at != '%')
        {
            result += *at++;
            continue;
        }
        ++at;
        if (at == end)
            break;
        if (*at == '1')
            result += text;
        else if (*at == '2')
        {
            if (letter == 0)
                result += "\\0";
            else
                result += static_cast<char>(letter);
        }
        else
            result += *at;
        ++at;
    }
    return result;
}

void CGameDataHelperBase::loadSpinAndGoTableBackgroundImage(const CStringUtf8& base, CResLoader& loader,
                                                            uint32_t tableKey, scl::CImage& background) const
{
    const CTableBackgroundSkinsManager* manager =
        CClientTableBackgroundSkinsManager::Instance().GetSkinsManager(tableKey);
    const CStringUtf8 skinPath = manager != nullptr ? manager->GetSkinPath() : CStringUtf8();
    const int position = CSkinsHolder::FindSkin(CSkinsHolder::GetTableBackgroundSkins(), skinPath);
    const int index = position < 0 ? 0 : position + 1;

    const CStringUtf8 plain = base + "/tablegraphics/spin_and_go_table_bg" + CStringUtf8::fromInt64(index);
    const int letter = m_gameParameters.m_gameType;
    CStringUtf8 chosen = formatWithGameLetter("%1[game=\"%2\"]", plain, letter);
    if (!loader.hasNode(chosen))
    {
        chosen = plain + "[game=" + CStringUtf8::fromInt64(letter) + "]";
        if (!loader.hasNode(chosen))
            chosen = plain;
    }
    if (!loader.hasNode(chosen))
        return;
    const hol::base::xml::CXmlElem element = loader.getNode(chosen);
    const hol::base::xml::CXmlElem img = element.findChild("img");
    if (img.isNull())
        return;
    // A relative source lives under the element's own image folders; an img
    // without a source (a solid image) is read as it stands.
    CStringUtf8 source;
    if (img.hasAttribute("src"))
    {
        source = img.attribute("src").value();
        if (!isPathSeparator(source))
            source = imageSourcePath(element, true) + source;
    }
    loader.loadImageNode(img, background, source);
}

void CGameDataHelperBase::loadPrizePoolImageInto(const CStringUtf8& base, CResLoader& loader,
                                                 const CSkinLS& skin, scl::CImageWithPoint& tableInfo) const
{
    // A prize-pool caption the skin cannot draw is left out; the table is
    // shown all the same.
    try
    {
        const CStringUtf8 infoPath = base + "/tablegraphics/table_info";
        const CStringUtf8 charactersPath = infoPath + "/characters";
        if (!loader.hasNode(charactersPath))
            return;
        if (loader.loadImageWithPoint(infoPath, tableInfo))
        {
            scl::CPosition moved(tableInfo.x, tableInfo.y, 0, 0);
            if (loader.addSafeAreaOffset(nullptr, moved))
                tableInfo.setPoint(scl::CPoint(moved.x, moved.y));
        }
        if (!tableInfo.isNull())
            return;
        if (m_tableInfo.tour == 0 || m_prizeRevealPending)
            return;
        const CTournamentInfoEx tournament = tournamentInfo();
        if (tournament.prizeDistribution != 'P')
            return;
        CStringUtf8 amount = formatMoney(tournament.spinTotalPrizeAmount, tournament.MT);
        if (amount.startsWith("$"))
            amount = CStringUtf8("$ ") + amount.mid(1);
        scl::CCharImages characters;
        loader.loadCharImages(charactersPath, characters);
        const CStringUtf8 text = skin.getFormatString("dlg.table.tablegraphics.prize-pool").arg(amount);
        tableInfo = scl::composeCharImages(characters, text);
        scl::CPosition position;
        if (loader.loadPosition(infoPath, position))
        {
            loader.addSafeAreaOffset(nullptr, position);
            position.width = tableInfo.width();
            position.height = tableInfo.height();
            tableInfo.setPoint(scl::CPoint(position.left(), position.top()));
        }
    }
    catch (const std::exception&)
    {
    }
}

void CGameDataHelperBase::setGameOptionsSource(std::function<const CGameOptionsHolder*()> source)
{
    gameOptionsSource() = std::move(source);
}

bool CGameDataHelperBase::isFundsInBBMode(const CTableInfoPermanent& table)
{
    const std::function<const CGameOptionsHolder*()>& source = gameOptionsSource();
    const CGameOptionsHolder* options = source ? source() : nullptr;
    if (options == nullptr)
        return false;
    const bool chips = table.MT == 'T';
    const bool tournament = table.tour != 0;
    const bool mode = (options->convertTableFundsToBBOption() && (chips || !tournament)) ||
                      (options->convertTournamentTableFundsToBBOption() && chips && tournament);
    return mode && countsInBigBlinds(table.GT) && table.gameAnteType != 'D';
}

CStringUtf8 CGameDataHelperBase::formatFundsInBB(int64_t amount, int64_t bigBlind, bool usePattern)
{
    // Wide enough for any amount; a zero big blind (a caller's mistake)
    // counts as 1 rather than stopping the program.
    const __int128 divisor = bigBlind != 0 ? bigBlind : 1;
    const __int128 wide = static_cast<__int128>(amount) * 10 / divisor;
    // Beyond what 64 bits hold (a nonsense amount) the text saturates.
    const auto tenths = static_cast<int64_t>(std::clamp<__int128>(wide, INT64_MIN, INT64_MAX));
    CCurrencyInfo tenthsCurrency;
    tenthsCurrency.prec = 1;
    tenthsCurrency.precShow = 1;
    const CStringUtf8 number = tenthsCurrency.formatAmount(tenths, false, true, false);
    if (usePattern)
    {
        CNLSDictionary& texts = CNLSDictionary::instance();
        hol::base::system::CMutexLocker lock(texts.mutex());
        if (texts.contains("dlg.table.funds-in-bb-format"))
            return texts.getText("dlg.table.funds-in-bb-format").arg(number);
    }
    return number;
}

CStringUtf8 CGameDataHelperBase::formatTableFunds(int64_t amount, const CTableInfoPermanent& table,
                                                  int64_t bigBlind, bool usePattern)
{
    if (isFundsInBBMode(table))
    {
        int64_t divisor = bigBlind > 0 ? bigBlind : table.bigBlind;
        if (divisor <= 0)
            divisor = 1;
        return formatFundsInBB(amount, divisor, true);
    }
    return formatMoney(amount, table.MT, usePattern);
}

} // namespace Zavez::gui
