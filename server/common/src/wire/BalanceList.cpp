#include "wire/BalanceList.h"

#include <utility>
#include <vector>

#include "wire/RecordText.h"

namespace Zavez
{
namespace wire
{

void appendBalanceList(CRecordText& text, const char* label, const BalanceList& balances)
{
    const std::vector<std::pair<int, Funds>> entries(balances.begin(), balances.end());
    text.list(label, entries.size(),
              [&entries](size_t i)
              {
                  hol::base::CStringUtf8 element = valueTextKey(EValueText::MoneyType, entries[i].first);
                  element.append(", ");
                  element += fundsText(entries[i].second, entries[i].first);
                  return element;
              });
}

} // namespace wire
} // namespace Zavez
