#include "ClientProfile.h"

#include "clientcore/NotificationTypeName.h"
#include "clientcore/Settings.h"

#include <gtest/gtest.h>

namespace
{

using Zavez::cc::CSettings;
using zavez::test::CClientProfile;

TEST(SettingsTest, GettersConvertStoredValuesAndDefaultOnlyAbsentKeys)
{
    CClientProfile profile;
    const std::string ini = profile.path("settings.ini");
    CClientProfile::writeFile(ini, "[General]\nnumber=abc\nflagFalse=False\nflagOne=1\nflagEmpty=\n"
                                   "count=42\n");
    CSettings settings(ini.c_str());
    struct SCase
    {
        const char* key;
        int intValue;
        bool boolValue;
    };
    const SCase cases[] = {
        {"number", 0, true},     // a text that is no number gives 0, not the default
        {"flagFalse", 0, false}, // "false" in any case is false
        {"flagOne", 1, true},    {"flagEmpty", 0, false},
        {"count", 42, true},     {"absent", -5, true}, // absent: the defaults below
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(settings.getInt(c.key, -5), c.intValue) << c.key;
        EXPECT_EQ(settings.getBool(c.key, true), c.boolValue) << c.key;
    }
    EXPECT_EQ(settings.getString("absent", "fallback"), "fallback");
    EXPECT_FALSE(settings.value("absent").isValid());
}

TEST(SettingsTest, IniFilesKeepSectionsAndGroupsRemoveWhole)
{
    CClientProfile profile;
    const std::string ini = profile.path("Client.ini");
    {
        CSettings settings(ini.c_str());
        settings.setUInt("Connection/LobbyClientPort", 20001);
        settings.setBinary("Blob", "ab\0cd", -1);
        settings.setInt("Sounds/MasterVolume", 80);
        settings.setString("Sounds/Custom/fold", "fold.wav");
    }
    const std::string text = CClientProfile::readFile(ini);
    EXPECT_NE(text.find("[Connection]\nLobbyClientPort=20001\n"), std::string::npos) << text;

    CSettings settings(ini.c_str());
    EXPECT_EQ(settings.getBinary("Blob"), QByteArray("ab"));
    EXPECT_FALSE(settings.contains("Sounds"));
    EXPECT_TRUE(settings.contains("Sounds/MasterVolume"));
    settings.remove("Sounds");
    EXPECT_FALSE(settings.contains("Sounds/MasterVolume"));
    EXPECT_FALSE(settings.contains("Sounds/Custom/fold"));
    EXPECT_EQ(settings.getUInt("Connection/LobbyClientPort"), 20001u);
}

TEST(NotificationTypeNameTest, NamedKindsByNameOthersInDecimal)
{
    const std::pair<int, const char*> cases[] = {
        {0, "ntUnknown"},
        {109, "ntLast"},
        {20, "ntTablesListUpdated"},
        {53, "ntTournamentResultAfterLateRegistrationFinished"},
        {22, "22"},
        {110, "110"},
        {-1, "-1"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const auto& [kind, name] : cases)
        EXPECT_EQ(Zavez::cc::getNotificationTypeName(kind), name) << kind;
}

} // namespace
