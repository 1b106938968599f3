#include "gui/GameOptionsHolder.h"

#include "clientcore/SimpleAppManager.h"

namespace Zavez::gui
{

BetButtonsOptions::BetButtonsOptions()
    : btn1PreKey("cbt.min"), btn1PostKey("cbt.min"), btn2PreKey("cbt.bb"), btn2PostKey("cbt.12"),
      btn3PreKey("cbt.bank"), btn3PostKey("cbt.bank"), btn4PreKey("cbt.allin"), btn4PostKey("cbt.allin"),
      percent1(60), percent2(60), percent3(60), percent4(60), bbValue1(2.5), bbValue2(2.5), bbValue3(2.5),
      bbValue4(2.5)
{
}

HotKeysOptions::HotKeysOptions()
    : useHotKeys(false), useAutoBet(false), useColoredFrames(false), useMoveCursorOnActiveTable(false),
      activateTableOnMouseMove(false), checkHotKeySequence("C"), foldHotKeySequence("F"),
      betHotKeySequence("R"), callHotKeySequence("K"), allInHotKeySequence("A"),
      incrementBetAmountHotKeySequence("Up"), decrementBetAmountHotKeySequence("Down"),
      tableTileHotKeySequence("T"), tableCascadeHotKeySequence("Q"), extraEntryHotKeySequence("S"),
      activeFrameColor(0xFFD3D3D3u), nextFrameColor(0xFFD3D3D3u), insistentFrameColor(0xFFD3D3D3u)
{
}

CGameOptionsHolder* CGameOptionsHolder::sm_applicationOptions = nullptr;

CGameOptionsHolder::CGameOptionsHolder() : m_lockTableOrientation(cc::isTableOrientationLockedByDefault()) {}

bool CGameOptionsHolder::playerAvatarBacklight(uint32_t playerId, uint32_t& color) const
{
    auto it = m_playerAvatarBacklight.find(playerId);
    if (it == m_playerAvatarBacklight.end())
        return false;
    color = it->second;
    return true;
}

void CGameOptionsHolder::setAutoStraddleOption(bool value)
{
    m_autoStraddle = value;
    if (value)
        m_noStraddle = false;
}

void CGameOptionsHolder::setNoStraddleOption(bool value)
{
    m_noStraddle = value;
    if (value)
        m_autoStraddle = false;
}

bool CGameOptionsHolder::flagOf(const PlayerFlags& flags, uint32_t playerId)
{
    auto it = flags.find(playerId);
    return it != flags.end() && it->second;
}

std::vector<uint32_t> CGameOptionsHolder::playersFlagged(const PlayerFlags& flags)
{
    std::vector<uint32_t> players;
    for (const auto& entry : flags)
        if (entry.second)
            players.push_back(entry.first);
    return players;
}

} // namespace Zavez::gui
