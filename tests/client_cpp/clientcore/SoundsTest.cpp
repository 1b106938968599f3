#include "CarrierHarness.h"
#include "ClientProfile.h"

#include "cdm/Notification.h"
#include "clientcore/AppManager.h"
#include "clientcore/Settings.h"
#include "clientcore/SoundPlayer.h"
#include "clientcore/SoundProvider.h"
#include "clientcore/SoundSettings.h"
#include "gui/base/SkinsManager.h"
#include "hol/base/Exception.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::cc::CCustomSound;
using Zavez::cc::CSoundProvider;
using Zavez::cc::CTableSoundProvider;
using zavez::test::CClientProfile;
using zavez::test::textOf;

const std::string kSoundSkins = ZAVEZ_SOURCE_DIR "/tests/data/sounds/skins/";

CStringUtf8 soundSkin(const std::string& kindAndName)
{
    return CStringUtf8((kSoundSkins + kindAndName).c_str());
}

// What a test sees of one fake player, also after the provider dropped it.
struct SFakePlayerState
{
    std::string path;
    int volume = -1;
    int plays = 0;
    bool playing = false;
    bool finished = false;
    bool failsAtOnce = false;
    bool destroyed = false;

    void finish()
    {
        playing = false;
        finished = true;
    }
};

class CFakeSoundPlayer : public Zavez::cc::ISoundPlayer
{
public:
    explicit CFakeSoundPlayer(std::shared_ptr<SFakePlayerState> state) : m_state(std::move(state)) {}
    ~CFakeSoundPlayer() override { m_state->destroyed = true; }

    void play(const CStringUtf8& path, int volume) override
    {
        m_state->path = path.c_str();
        m_state->volume = volume;
        ++m_state->plays;
        m_state->playing = !m_state->failsAtOnce;
        m_state->finished = m_state->failsAtOnce;
    }
    bool isStopped() const override { return !m_state->playing; }
    bool isPlaying() const override { return m_state->playing; }
    bool isFinished() const override { return !m_state->playing && m_state->finished; }
    void stop() override { m_state->playing = false; }

private:
    std::shared_ptr<SFakePlayerState> m_state;
};

// A profile of its own (settings), the fake players, sounds on at full
// volume, and the client skin "base" active.
class SoundsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zavez::test::application();
        m_profile = std::make_unique<CClientProfile>();
        Zavez::cc::setSoundPlayerFactory(
            [this]
            {
                players.push_back(std::make_shared<SFakePlayerState>());
                players.back()->failsAtOnce = nextFailsAtOnce;
                return std::make_unique<CFakeSoundPlayer>(players.back());
            });
        Zavez::cc::setSoundsMuted(false);
        Zavez::cc::setMasterVolume(100);
        Zavez::gui::CClientSkinsManager::Instance().SetSkinPath(soundSkin("client/base"));
    }
    void TearDown() override
    {
        Zavez::cc::setSoundPlayerFactory(nullptr);
        Zavez::gui::separateChineseTableSkins = false;
    }

    // The table skins manager under the key, with the table skin active.
    static void registerTableSkin(uint32_t key, const std::string& name, bool chinese = false)
    {
        Zavez::gui::CClientTableSkinsManager& registry =
            chinese ? Zavez::gui::CClientTableSkinsManager::ChineseInstance()
                    : Zavez::gui::CClientTableSkinsManager::Instance();
        registry.AddSkinsManager(key);
        registry.GetSkinsManager(key)->SetSkinPath(soundSkin("table/" + name));
    }

    std::vector<std::shared_ptr<SFakePlayerState>> players;
    bool nextFailsAtOnce = false;

private:
    std::unique_ptr<CClientProfile> m_profile;
};

TEST_F(SoundsTest, TheTableListHasItsTwentySixElementsInOrder)
{
    registerTableSkin(6701, "base");
    CTableSoundProvider provider(6701, 'H');
    const auto& elements = provider.soundElements();
    ASSERT_EQ(elements.size(), 26u);
    EXPECT_EQ(elements.front().first, "actions/sound[type=smallblind]");
    EXPECT_EQ(elements.front().second, 19);
    EXPECT_EQ(elements[2].first, "actions/sound[type=wait-bb]");
    EXPECT_EQ(elements[14].second, 42);
    EXPECT_EQ(elements[15].first, "sound[type=yourturn]");
    EXPECT_EQ(elements.back().first, "sound[type=gamechange]");
    EXPECT_EQ(elements.back().second, 11);
    // One custom sound per element, named after the element's type.
    ASSERT_EQ(provider.customSounds().size(), 26u);
    EXPECT_EQ(provider.customSounds()[2].customName, "wait-bb");
    EXPECT_EQ(provider.findCustomSound(30)->customName, "fold-show");
    EXPECT_EQ(provider.findCustomSound(12), nullptr);
}

// The override folder where it has the file, the plain one otherwise (even
// when the file is missing there too); an element the skin lacks stays out,
// and a later skin without it keeps the earlier file.
TEST_F(SoundsTest, ASkinResolvesItsSoundsOverrideFirst)
{
    registerTableSkin(6702, "base");
    CTableSoundProvider provider(6702, 'H');
    ASSERT_EQ(provider.loader(),
              &Zavez::gui::CClientTableSkinsManager::Instance().GetSkinsManager(6702)->resLoader());
    provider.loadSounds();
    const auto& map = provider.soundMap();
    const std::string base = kSoundSkins + "table/base/";
    EXPECT_EQ(textOf(map.at(8)), base + "sounds-hd/turn.wav");
    EXPECT_EQ(textOf(map.at(1)), base + "sounds/error.wav");
    EXPECT_EQ(textOf(map.at(14)), base + "sounds/fold.wav");
    EXPECT_EQ(textOf(map.at(27)), base + "sounds/wait.wav");
    EXPECT_EQ(textOf(map.at(11)), base + "sounds/missing.wav");
    EXPECT_EQ(map.count(2), 0u);
    EXPECT_EQ(map.size(), 5u);

    Zavez::gui::CClientTableSkinsManager::Instance().GetSkinsManager(6702)->SetSkinPath(
        soundSkin("table/other"));
    provider.loadSounds();
    EXPECT_EQ(textOf(map.at(1)), kSoundSkins + "table/other/sounds/alarm.wav");
    EXPECT_EQ(textOf(map.at(8)), base + "sounds-hd/turn.wav");
    EXPECT_EQ(map.size(), 5u);
}

TEST_F(SoundsTest, ATableSkinWithoutSoundsUsesTheClientSkin)
{
    registerTableSkin(6703, "silent");
    CTableSoundProvider provider(6703, 'H');
    EXPECT_EQ(provider.loader(), &Zavez::gui::CClientSkinsManager::Instance().resLoader());
    provider.loadSounds();
    EXPECT_EQ(textOf(provider.soundMap().at(1)), kSoundSkins + "client/base/sounds/error.wav");
    EXPECT_EQ(provider.soundMap().size(), 1u);
    EXPECT_TRUE(provider.playSound(1));
}

// The Chinese-poker registry only while the switch is on and only for its
// game types; an unknown key falls back to key 0 of the registry taken.
TEST_F(SoundsTest, TheChineseRegistryServesItsGameTypesWhileSwitchedOn)
{
    registerTableSkin(0, "base");
    registerTableSkin(0, "other", true);
    const Zavez::gui::CResLoader* ordinary =
        &Zavez::gui::CClientTableSkinsManager::Instance().GetSkinsManager(0)->resLoader();
    const Zavez::gui::CResLoader* chinese =
        &Zavez::gui::CClientTableSkinsManager::ChineseInstance().GetSkinsManager(0)->resLoader();
    const struct
    {
        bool switchedOn;
        char gameType;
        const Zavez::gui::CResLoader* expected;
    } cases[] = {
        {false, 'F', ordinary}, {true, 'F', chinese},  {true, 'I', chinese},
        {true, 'L', chinese},   {true, 'M', chinese},  {true, 'N', chinese},
        {true, 'U', chinese},   {true, 'H', ordinary}, {true, '\0', ordinary},
    };
    for (const auto& each : cases)
    {
        Zavez::gui::separateChineseTableSkins = each.switchedOn;
        CTableSoundProvider provider(6799, each.gameType);
        EXPECT_EQ(provider.loader(), each.expected) << each.switchedOn << " " << int(each.gameType);
    }
}

// The elements before the broken one stay resolved; the rest is not read.
TEST_F(SoundsTest, ASoundElementWithoutItsFileNameThrowsAfterTheEarlierOnes)
{
    registerTableSkin(6704, "broken");
    CTableSoundProvider provider(6704, 'H');
    EXPECT_THROW(provider.loadSounds(), hol::base::xml::EAttributeNotFound);
    EXPECT_EQ(provider.soundMap().count(14), 1u);
    EXPECT_EQ(provider.soundMap().count(8), 1u);
    EXPECT_EQ(provider.soundMap().count(1), 0u);
}

TEST_F(SoundsTest, TheLobbyPlaysTheClickOnlyWhenItsSkinHadOne)
{
    CSoundProvider withClick;
    ASSERT_EQ(withClick.soundElements().size(), 2u);
    EXPECT_EQ(withClick.soundElements()[1].second, 12);
    withClick.loadSounds();
    EXPECT_TRUE(withClick.playSound(12));

    Zavez::gui::CClientSkinsManager::Instance().SetSkinPath(soundSkin("client/quiet"));
    CSoundProvider withoutClick;
    ASSERT_EQ(withoutClick.soundElements().size(), 1u);
    EXPECT_EQ(withoutClick.soundElements()[0].first, "sound[type=error]");
    withoutClick.loadSounds();
    EXPECT_FALSE(withoutClick.playSound(12));
    EXPECT_TRUE(withoutClick.playSound(1));
    EXPECT_EQ(players.back()->path, kSoundSkins + "client/quiet/sounds/error.wav");
}

TEST_F(SoundsTest, VolumeIsTheCustomVolumeScaledByTheMasterVolume)
{
    registerTableSkin(6705, "base");
    const struct
    {
        int master;
        int custom;
        bool muted;
        bool enabled;
        int expected; // -1: nothing plays
    } cases[] = {
        {50, 50, false, true, 25},  {33, 100, false, true, 33}, {100, 100, false, true, 100},
        {99, 33, false, true, 32},  {100, 100, true, true, -1}, {0, 100, false, true, -1},
        {-5, 100, false, true, -1}, {100, 0, false, true, -1},  {100, 100, false, false, -1},
    };
    for (const auto& each : cases)
    {
        CCustomSound turn(8, "yourturn");
        turn.volume = each.custom;
        turn.enabled = each.enabled;
        turn.save();
        CTableSoundProvider provider(6705, 'H');
        provider.loadSounds();
        Zavez::cc::setMasterVolume(each.master);
        Zavez::cc::setSoundsMuted(each.muted);
        players.clear();
        EXPECT_EQ(provider.playSound(8), each.expected >= 0) << each.master << " " << each.custom;
        if (each.expected >= 0)
        {
            ASSERT_EQ(players.size(), 1u);
            EXPECT_EQ(players[0]->volume, each.expected);
            EXPECT_EQ(players[0]->path, kSoundSkins + "table/base/sounds-hd/turn.wav");
        }
        else
        {
            EXPECT_TRUE(players.empty());
        }
    }
}

TEST_F(SoundsTest, WhatHasNoFilePlaysNothing)
{
    registerTableSkin(6706, "base");
    CTableSoundProvider provider(6706, 'H');
    provider.loadSounds();
    EXPECT_FALSE(provider.playSound(11));      // the skin names a file that is not there
    EXPECT_FALSE(provider.playSound(2));       // no element
    EXPECT_FALSE(provider.playSound(13));      // a type without an element
    EXPECT_FALSE(provider.playActionSound(2)); // check: no element in this skin
    EXPECT_TRUE(provider.playActionSound(1));  // fold
    EXPECT_EQ(players.back()->path, kSoundSkins + "table/base/sounds/fold.wav");

    // The player's own file, and no fallback to the skin's once it is gone.
    CCustomSound turn(8, "yourturn");
    turn.custom = true;
    turn.customFilePath = (kSoundSkins + "table/other/sounds/alarm.wav").c_str();
    turn.save();
    provider.loadCustomSounds();
    EXPECT_TRUE(provider.playSound(8));
    EXPECT_EQ(players.back()->path, kSoundSkins + "table/other/sounds/alarm.wav");
    turn.customFilePath = (kSoundSkins + "table/other/sounds/gone.wav").c_str();
    turn.save();
    provider.loadCustomSounds();
    const size_t made = players.size();
    EXPECT_FALSE(provider.playSound(8));
    EXPECT_EQ(players.size(), made);
}

// Finished players are taken again first, and none stays listed after a
// start; a player that fails at once goes with the same call.
TEST_F(SoundsTest, PlayersAreReusedAndFinishedOnesPruned)
{
    registerTableSkin(6707, "base");
    CTableSoundProvider provider(6707, 'H');
    provider.loadSounds();
    ASSERT_TRUE(provider.playSound(8));
    ASSERT_TRUE(provider.playSound(8));
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(provider.players().size(), 2u);

    players[0]->finish();
    ASSERT_TRUE(provider.playSound(1));
    EXPECT_EQ(players.size(), 2u) << "the finished player is reused";
    EXPECT_EQ(players[0]->plays, 2);
    EXPECT_EQ(provider.players().size(), 2u);

    players[0]->finish();
    players[1]->finish();
    ASSERT_TRUE(provider.playSound(14));
    EXPECT_EQ(provider.players().size(), 1u);
    EXPECT_TRUE(players[1]->destroyed);
    EXPECT_FALSE(players[0]->destroyed);

    players[0]->finish();
    players[0]->failsAtOnce = true;
    EXPECT_FALSE(provider.playSound(14));
    EXPECT_TRUE(provider.players().empty());
    EXPECT_TRUE(players[0]->destroyed);

    nextFailsAtOnce = true;
    EXPECT_FALSE(provider.playSound(14));
    EXPECT_TRUE(provider.players().empty());
}

TEST_F(SoundsTest, CustomSoundRecordsKeepTheirSettings)
{
    CCustomSound fresh(14, "fold");
    EXPECT_EQ(fresh.volume, 100);
    EXPECT_TRUE(fresh.enabled);
    EXPECT_FALSE(fresh.custom);
    EXPECT_EQ(fresh.customFilePath, "");

    fresh.volume = 40;
    fresh.enabled = false;
    fresh.custom = true;
    fresh.customFilePath = "/home/player/fold.wav";
    fresh.save();
    Zavez::cc::CSettings settings;
    EXPECT_EQ(settings.getInt("Sounds/Custom/fold/volume"), 40);
    EXPECT_FALSE(settings.getBool("Sounds/Custom/fold/enabled", true));
    EXPECT_TRUE(settings.getBool("Sounds/Custom/fold/custom"));
    EXPECT_EQ(settings.getString("Sounds/Custom/fold/path"), "/home/player/fold.wav");
    CCustomSound again(14, "fold");
    EXPECT_EQ(again.volume, 40);
    EXPECT_FALSE(again.enabled);
    EXPECT_TRUE(again.custom);

    // Its own file asked for without one named: the skin's file serves.
    settings.setString("Sounds/Custom/fold/path", "");
    again.load();
    EXPECT_FALSE(again.custom);
}

TEST_F(SoundsTest, MasterVolumeAndResetToDefaults)
{
    Zavez::cc::CSettings settings;
    Zavez::cc::loadSoundSettings();
    EXPECT_EQ(Zavez::cc::getMasterVolume(), 100);
    EXPECT_TRUE(Zavez::cc::isSoundsMuted()) << "no \"Sound\" option stored: off";
    settings.setBool("Sound", true);
    settings.setInt("Sounds/MasterVolume", 35);
    Zavez::cc::loadSoundSettings();
    EXPECT_EQ(Zavez::cc::getMasterVolume(), 35);
    EXPECT_FALSE(Zavez::cc::isSoundsMuted());
    Zavez::cc::setMasterVolume(60);
    Zavez::cc::saveMasterVolume();
    EXPECT_EQ(settings.getInt("Sounds/MasterVolume"), 60);

    registerTableSkin(6708, "base");
    CTableSoundProvider provider(6708, 'H');
    provider.findCustomSound(8)->volume = 10;
    provider.findCustomSound(8)->save();
    provider.findCustomSound(42)->enabled = false;
    provider.findCustomSound(42)->save();
    Zavez::cc::setSoundsMuted(true);
    provider.resetToDefaults();
    EXPECT_EQ(Zavez::cc::getMasterVolume(), 100);
    EXPECT_FALSE(Zavez::cc::isSoundsMuted());
    EXPECT_FALSE(settings.contains("Sounds/MasterVolume"));
    for (const QString& key : settings.allKeys())
        EXPECT_FALSE(key.startsWith("Sounds/")) << key.toStdString();
    EXPECT_TRUE(settings.getBool("Sound"));
    EXPECT_EQ(provider.findCustomSound(8)->volume, 100);
    EXPECT_TRUE(provider.findCustomSound(42)->enabled);
}

// Kind 77: the sound options page saved its records; the lobby's provider
// reads them again.
TEST_F(SoundsTest, TheManagerReloadsTheLobbyCustomSoundsOnKind77)
{
    Zavez::cc::CAppManager manager(nullptr);
    CCustomSound* error = Zavez::cc::getSoundProvider().findCustomSound(1);
    ASSERT_NE(error, nullptr);
    error->load();
    EXPECT_EQ(error->volume, 100);
    CCustomSound edited(1, "error");
    edited.volume = 15;
    edited.save();
    manager.processNotification(std::make_unique<Zavez::cdm::CNotification>(76).get());
    EXPECT_EQ(error->volume, 100);
    manager.processNotification(std::make_unique<Zavez::cdm::CNotification>(77).get());
    EXPECT_EQ(error->volume, 15);
}

// No audio sink here: the real player must start or fail cleanly, and go
// through the event loop when the provider drops it.
TEST_F(SoundsTest, TheMediaPlayerStartsOrFailsCleanly)
{
    Zavez::cc::setSoundPlayerFactory(nullptr);
    {
        registerTableSkin(6709, "base");
        CTableSoundProvider provider(6709, 'H');
        provider.loadSounds();
        provider.playSound(8);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 2000 && !provider.players().empty() && !provider.players()[0]->isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        provider.playSound(8);
        EXPECT_LE(provider.players().size(), 2u);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
