#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "MoneySource.h"
#include "logic/Money.h"

namespace Zavez
{
namespace
{

// The GUI thread formats while the data-model thread installs and removes
// its source: every text is one of the two valid forms, and a removed
// source stays alive until the call that holds it returns.
TEST(MoneyThreads, FormattingWhileTheSourceIsReplaced)
{
    currencyInfoSourceHolder().reset();
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::thread reader(
        [&]
        {
            while (!stop.load())
            {
                const auto text = fundsToString(123456, 'R');
                if (!(text == "123456" || text == "1,234.56 EUR"))
                    ++bad;
                Funds out = 0;
                if (convertFunds(345, 'R', 'D', false, out) && out != 518)
                    ++bad;
            }
        });
    for (int i = 0; i < 2000; ++i)
    {
        auto source = std::make_shared<test::CTestCurrencySource>();
        source->currencies['R'] = test::makeCurrency('R', 2, ",", 'A', "%1 EUR");
        source->currencies['D'] = test::makeCurrency('D', 2);
        source->addRate('R', 'D', 150000);
        currencyInfoSourceHolder().setSource(source);
        // A second install while one is in place is ignored.
        currencyInfoSourceHolder().setSource(std::make_shared<test::CTestCurrencySource>());
        source.reset();
        currencyInfoSourceHolder().reset();
    }
    stop = true;
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}

} // namespace
} // namespace Zavez
