// The client's money text (formatMoney over the data model's currency
// source) against QLocale::toCurrencyString of the same amounts: plain,
// grouped, in the interface language's separators ("ru"), converted into a
// display currency, and tournament chips.
#include "support/BenchSupport.h"

#include "cdm/Currencies.h"
#include "cdm/CurrencySource.h"
#include "gui/base/NLSDictionary.h"
#include "utils/ZavezFormatter.h"
#include "wire/CurrencyExchangeRateInfo.h"
#include "wire/CurrencyInfo.h"
#include "wire/CurrencyInfoSource.h"

#include <QLocale>
#include <QString>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::CCurrencyInfo;
namespace ZF = Zavez::utils::ZavezFormatter;

// 1,000 amounts per iteration, from cents to millions.
constexpr int kAmounts = 1000;
// One euro cent in the display currency is worth 0.91234 cents (rate prec 5).
constexpr int64_t kRate = 91234;

enum ECase
{
    cPlain,
    cGrouped,
    cRussian,
    cConverted,
    cChips
};

const char* const kCaseNames[] = {"plain", "grouped", "use-sys-locale ru", "converted", "chips"};

std::vector<int64_t> amounts()
{
    std::mt19937_64 random(110);
    std::uniform_int_distribution<int> digits(1, 9);
    std::vector<int64_t> result;
    for (int i = 0; i < kAmounts; ++i)
    {
        int64_t limit = 1;
        for (int n = digits(random); n > 0; --n)
            limit *= 10;
        result.push_back(std::uniform_int_distribution<int64_t>(-limit / 10, limit)(random));
    }
    return result;
}

CCurrencyInfo benchCurrency(uint32_t id, int mt, const char* format, const char* groupSep, char groupType,
                            bool systemLocale)
{
    CCurrencyInfo info;
    info.id = id;
    info.mt = mt;
    info.flags = 1u << CCurrencyInfo::ActiveFlag;
    info.setFlag(CCurrencyInfo::UseSystemLocale, systemLocale);
    info.format = CStringUtf8(format);
    info.prec = 2;
    info.precShow = 2;
    info.digitGroupSep = CStringUtf8(groupSep);
    info.digitGroupType = groupType;
    return info;
}

struct SRoom
{
    Zavez::cdm::CCurrencies currencies;
    Zavez::cdm::CCurrencyExchangeRates rates;
    int display = '_';
};

SRoom& room()
{
    static SRoom s_room;
    return s_room;
}

void prepare()
{
    SRoom& r = room();
    r.currencies.updateCurrency(benchCurrency(1, 'P', "$%1", "", '_', false));
    r.currencies.updateCurrency(benchCurrency(2, 'R', "$%1", ",", 'A', false));
    r.currencies.updateCurrency(benchCurrency(3, 'E', "%1 \u20AC", ",", 'A', true));
    Zavez::CCurrencyExchangeRateInfo rate;
    rate.cf = 2;
    rate.ct = 3;
    rate.er = kRate;
    r.rates.setExchangeRate(rate);
    Zavez::currencyInfoSourceHolder().setSource(std::make_shared<Zavez::cdm::CCClientDataModelCurrencySource>(
        r.currencies, r.rates, [] { return true; }));
    ZF::setDisplayMoneyTypeSource([] { return room().display; });
}

// The money type, display money type and language of each case.
void setUp(ECase which, int& moneyType)
{
    room().display = which == cConverted || which == cChips ? 'E' : '_';
    Zavez::gui::CNLSDictionary::instance().setPrefix(CStringUtf8(which == cRussian ? "ru" : "en"));
    static const int kMoneyTypes[] = {'P', 'R', 'E', 'R', 'T'};
    moneyType = kMoneyTypes[which];
}

void BM_Ours(benchmark::State& state)
{
    const auto which = static_cast<ECase>(state.range(0));
    int moneyType = 0;
    setUp(which, moneyType);
    const std::vector<int64_t> values = amounts();
    for (auto _ : state)
        for (const int64_t amount : values)
            benchmark::DoNotOptimize(ZF::formatMoney(amount, moneyType));
}

// Qt writes the same amounts in the same language, with the same currency
// sign; the conversion multiplies by the same rate first, and chips are
// written as whole numbers without a sign.
void BM_QLocale(benchmark::State& state)
{
    const auto which = static_cast<ECase>(state.range(0));
    QLocale locale(which == cRussian ? QStringLiteral("ru") : QStringLiteral("en"));
    if (which == cPlain)
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString symbol = which == cRussian || which == cConverted ? QStringLiteral("\u20AC")
                           : which == cChips                        ? QString()
                                                                    : QStringLiteral("$");
    const std::vector<int64_t> values = amounts();
    for (auto _ : state)
        for (const int64_t amount : values)
        {
            if (which == cChips)
                benchmark::DoNotOptimize(locale.toCurrencyString(static_cast<qlonglong>(amount), symbol));
            else if (which == cConverted)
                benchmark::DoNotOptimize(locale.toCurrencyString(
                    static_cast<double>(amount) * kRate / 100000.0 / 100.0, symbol, 2));
            else
                benchmark::DoNotOptimize(
                    locale.toCurrencyString(static_cast<double>(amount) / 100.0, symbol, 2));
        }
}

void caseArgs(benchmark::internal::Benchmark* b)
{
    for (int which = cPlain; which <= cChips; ++which)
        b->Arg(which);
    b->Iterations(200);
}
BENCHMARK(BM_Ours)->Apply(caseArgs);
BENCHMARK(BM_QLocale)->Apply(caseArgs);

} // namespace

int main(int argc, char** argv)
{
    return bench::runComparison(
        argc, argv, prepare,
        [](const bench::CRatioReporter& r)
        {
            for (int which = cPlain; which <= cChips; ++which)
            {
                const std::string args = "/" + std::to_string(which) + "/iterations:200";
                const std::string label =
                    std::string("formatMoney ") + kCaseNames[which] + " (1000 amounts; >= 1.0)";
                r.printRatio(label.c_str(), "BM_Ours" + args, "BM_QLocale" + args);
            }
        });
}
