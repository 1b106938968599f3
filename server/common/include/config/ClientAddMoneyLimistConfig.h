#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Zavez
{

// Per money type, the amounts that govern adding money from the client: the
// balance below which it is offered, the limit, the step and whether a time
// limitation applies.
class CClientAddMoneyLimistConfig : public hol::base::config::IConfigurable
{
public:
    struct Item
    {
        int32_t moneyType = '_';
        int64_t amountFrom = 0;
        int64_t amountLimit = 0;
        int64_t amountStep = 0;
        bool useTimeLimitation = false;
    };

    CClientAddMoneyLimistConfig();

    // All or nothing. Items of a money type the "MoneyType" converter does
    // not know are logged and skipped.
    void configure(const hol::base::xml::CXmlElem element) override;
    // One item: 'P' with 50000, 200000, 200000 and no time limitation.
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;

    bool hasItem(int32_t moneyType) const;
    // The first item of the money type; ELogicError "deposit item not found"
    // when there is none.
    const Item& getItem(int32_t moneyType) const;
    void forEachItem(const std::function<void(const Item&)>& visit) const;

    hol::base::CStringUtf8 toXml() const;

private:
    const Item* findItem(int32_t moneyType) const;

    std::vector<Item> m_items;
};

} // namespace Zavez
