#include "CarrierHarness.h"
#include "ClientProfile.h"

#include "clientcore/NLSTranslator.h"
#include "clientcore/SimpleAppManager.h"
#include "gui/base/NLSDictionary.h"
#include "scl/ui/Translation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CNLSDictionary;

// The data model's own texts come from the one process-wide dictionary.
TEST(NLSTranslatorTest, TheDataModelTranslatesThroughTheGuiDictionary)
{
    CNLSDictionary& dictionary = CNLSDictionary::instance();
    {
        hol::base::system::CMutexLocker lock(dictionary.mutex());
        dictionary.bundle().loadFromLines(
            std::vector<CStringUtf8>{"model.timeout:=Time out", "model.timeout.de:=Zeit um"});
    }
    Zavez::cdm::setTranslator(std::make_shared<Zavez::cc::CNLSTranslator>());

    dictionary.setPrefix("");
    EXPECT_EQ(Zavez::cdm::translate("model.timeout"), "Time out");
    dictionary.setPrefix("de");
    EXPECT_EQ(Zavez::cdm::translate("model.timeout"), "Zeit um");
    EXPECT_EQ(Zavez::cdm::currentLanguage(), "de");
    EXPECT_EQ(Zavez::cdm::translate("model.other"), "model.other");

    Zavez::cdm::setTranslator(nullptr);
    dictionary.setPrefix("");
    hol::base::system::CMutexLocker lock(dictionary.mutex());
    dictionary.bundle().clear();
}

// Loading the program's strings binds the control library's translations
// to the same dictionary: its texts, its keys and its language tag, which is
// also the locale of number texts.
TEST(NLSTranslatorTest, LoadingTheStringsBindsTheControlLibrarysTranslations)
{
    zavez::test::application();
    zavez::test::CClientProfile profile;
    Zavez::cc::CSimpleAppManager manager;
    manager.installContent();
    Zavez::scl::setTranslationSource(nullptr);
    EXPECT_EQ(Zavez::scl::translate("lobby.state.connected"), "lobby.state.connected");

    manager.loadStrings();
    CNLSDictionary& dictionary = CNLSDictionary::instance();
    dictionary.setPrefix("");
    EXPECT_EQ(Zavez::scl::translate("lobby.state.connected"), "Connected to the room");
    EXPECT_TRUE(Zavez::scl::hasTranslation("lobby.title"));
    EXPECT_FALSE(Zavez::scl::hasTranslation("lobby.no-such-key"));
    EXPECT_EQ(Zavez::scl::translate("lobby.no-such-key"), "lobby.no-such-key");
    EXPECT_EQ(Zavez::scl::numberLocaleName(), "en");

    dictionary.setPrefix("de");
    EXPECT_EQ(Zavez::scl::translate("lobby.state.connected"), "Mit dem Raum verbunden");
    EXPECT_EQ(Zavez::scl::languageTag(), "de");
    EXPECT_EQ(Zavez::scl::numberLocaleName(), "de");

    Zavez::scl::setTranslationSource(nullptr);
    Zavez::cdm::setTranslator(nullptr);
    dictionary.setPrefix("");
    hol::base::system::CMutexLocker lock(dictionary.mutex());
    dictionary.bundle().clear();
}

} // namespace
