#include "clientcore/NLSTranslator.h"
#include "gui/base/NLSDictionary.h"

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

} // namespace
