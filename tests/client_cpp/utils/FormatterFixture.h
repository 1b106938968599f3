#pragma once

// The room's currencies, rates and the translated strings as the money texts
// read them: the data model's own currency source over its caches, the
// program's bundled strings in the process-wide dictionary, and a display
// money type the test chooses.

#include "cdm/Currencies.h"
#include "cdm/CurrencySource.h"
#include "cdm/Translator.h"
#include "gui/base/NLSDictionary.h"
#include "hol/base/system/Mutex.h"
#include "utils/ZavezFormatter.h"
#include "wire/CurrencyExchangeRateInfo.h"
#include "wire/CurrencyInfo.h"
#include "wire/CurrencyInfoSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace formatter_test
{

using hol::base::CStringUtf8;
using Zavez::CCurrencyInfo;

// The dictionary's text for the data model, as the application installs it.
class CDictionaryTranslator : public Zavez::cdm::ITranslator
{
public:
    CStringUtf8 translate(const CStringUtf8& key) const override
    {
        return Zavez::gui::CNLSDictionary::translate(key);
    }
    uint64_t revision() const override { return Zavez::gui::CNLSDictionary::instance().revision(); }
};

inline void loadProgramStrings()
{
    auto& dictionary = Zavez::gui::CNLSDictionary::instance();
    hol::base::system::CMutexLocker lock(dictionary.mutex());
    dictionary.bundle().loadFromFile(CStringUtf8(ZAVEZ_SOURCE_DIR "/content/strings.txt"));
}

inline CCurrencyInfo currency(uint32_t id, int mt, const char* format, int32_t prec, int32_t precShow,
                              const char* decimalSep, const char* groupSep, char groupType)
{
    CCurrencyInfo info;
    info.id = id;
    info.mt = mt;
    info.flags = 1u << CCurrencyInfo::ActiveFlag;
    info.format = CStringUtf8(format);
    info.prec = prec;
    info.precShow = precShow;
    info.decimalSep = CStringUtf8(decimalSep);
    info.digitGroupSep = CStringUtf8(groupSep);
    info.digitGroupType = groupType;
    return info;
}

// 'A' "%1" grouped by threes, 'B' and 'C' the other groupings, 'D' four
// stored and two shown decimals, 'E' "$%1", 'F' "%1 EUR" in the language's
// separators, 'Y' without decimals, 'G' ungrouped in the language's
// separators. Rates: A->F 0.91234, F->A 1.09608, A->Y 149.5, E->A 1,
// D->A 1.25, F->Y 163.87, Y->F 0.0061.
class FormatterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loadProgramStrings();
        Zavez::gui::CNLSDictionary::instance().setPrefix(CStringUtf8());
        m_currencies.updateCurrency(currency(1, 'A', "%1", 2, 2, ".", ",", 'A'));
        m_currencies.updateCurrency(currency(2, 'B', "%1", 2, 2, ".", ",", 'B'));
        m_currencies.updateCurrency(currency(3, 'C', "%1", 2, 2, ".", ",", 'C'));
        m_currencies.updateCurrency(currency(4, 'D', "%1", 4, 2, ".", ",", 'A'));
        m_currencies.updateCurrency(currency(5, 'E', "$%1", 2, 2, ".", ",", 'A'));
        CCurrencyInfo euro = currency(6, 'F', "%1 EUR", 2, 2, ".", ",", 'A');
        euro.setFlag(CCurrencyInfo::UseSystemLocale, true);
        m_currencies.updateCurrency(euro);
        m_currencies.updateCurrency(currency(7, 'Y', "%1 JPY", 0, 0, ".", ",", 'A'));
        CCurrencyInfo plain = currency(8, 'G', "%1", 2, 2, ".", "", '_');
        plain.setFlag(CCurrencyInfo::UseSystemLocale, true);
        m_currencies.updateCurrency(plain);
        addRate(1, 6, 91234);
        addRate(6, 1, 109608);
        addRate(1, 7, 14950000);
        addRate(5, 1, 100000);
        addRate(4, 1, 125000);
        addRate(6, 7, 16387000);
        addRate(7, 6, 610);
        Zavez::currencyInfoSourceHolder().reset();
        Zavez::currencyInfoSourceHolder().setSource(
            std::make_shared<Zavez::cdm::CCClientDataModelCurrencySource>(m_currencies, m_rates,
                                                                          [this] { return m_groupChips; }));
        Zavez::cdm::setTranslator(std::make_shared<CDictionaryTranslator>());
        Zavez::utils::ZavezFormatter::setDisplayMoneyTypeSource([this] { return m_display; });
    }

    void TearDown() override
    {
        Zavez::utils::ZavezFormatter::setDisplayMoneyTypeSource(nullptr);
        Zavez::cdm::setTranslator(nullptr);
        Zavez::currencyInfoSourceHolder().reset();
        Zavez::gui::CNLSDictionary::instance().setPrefix(CStringUtf8());
    }

    void addRate(uint32_t from, uint32_t to, int64_t er)
    {
        Zavez::CCurrencyExchangeRateInfo rate;
        rate.cf = from;
        rate.ct = to;
        rate.er = er;
        m_rates.setExchangeRate(rate);
    }

    Zavez::cdm::CCurrencies m_currencies;
    Zavez::cdm::CCurrencyExchangeRates m_rates;
    bool m_groupChips = false;
    int m_display = '_';
};

} // namespace formatter_test
