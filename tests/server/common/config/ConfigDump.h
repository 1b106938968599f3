#pragma once

// Texts of configuration objects for the tests and the fuzz targets; free of
// the test framework so that both can use them.

#include "config/MiniConfig.h"

#include "hol/base/StringUtf8.h"
#include "hol/base/xml/XmlWriter.h"

#include <sstream>
#include <string>
#include <vector>

namespace configtest
{

// What the object's save writes inside an element of that name, as the
// configuration's own writer formats it.
template <typename Section> std::string savedText(Section& section, const char* root)
{
    hol::base::xml::CXmlWriter writer;
    writer.setFormatting(true, ' ', 2);
    writer.writeStartElement(root);
    section.save(writer);
    writer.writeEndElement();
    return writer.text().c_str();
}

template <typename T> inline std::string listText(const std::vector<T>& values)
{
    std::ostringstream out;
    for (const T& value : values)
    {
        out << value << ',';
    }
    return out.str();
}

inline std::string listText(const std::vector<hol::base::CStringUtf8>& values)
{
    std::string out;
    for (const hol::base::CStringUtf8& value : values)
    {
        out += std::string(value.c_str()) + ",";
    }
    return out;
}

// Everything a configuration answers, as one text: two configurations with
// the same dump hold the same data.
inline std::string dump(const Zavez::CMiniConfig& config)
{
    std::ostringstream out;
    out.precision(17);
#define MINI_VALUE(name) out << #name << '=' << config.get##name() << '\n';
#define MINI_LIST(name) out << #name << '=' << listText(config.get##name()) << '\n';
#define MINI_STR(name, def) out << #name << '=' << config.get##name().c_str() << '\n';
#define MINI_AVATAR_URL(name, def) out << #name << '=' << config.getAvatarUrl().c_str() << '\n';
#define MINI_MONEY_TYPE(name, def) MINI_VALUE(name)
#define MINI_UINT(name, def) MINI_VALUE(name)
#define MINI_FUNDS(name, def) MINI_VALUE(name)
#define MINI_BOOL(name, def) MINI_VALUE(name)
#define MINI_FLOAT(name, def) MINI_VALUE(name)
#define MINI_ENUM(name, converter, def) MINI_VALUE(name)
#define MINI_SCORING_ENUM(name, converter, def) MINI_VALUE(name)
#define MINI_UINT_LIST(name, sort, replace, ...) MINI_LIST(name)
#define MINI_FUNDS_LIST(name, replace, ...) MINI_LIST(name)
#define MINI_FLOAT_LIST(name, sort, replace, ...) MINI_LIST(name)
#define MINI_STR_LIST(name, sort, replace, ...) MINI_LIST(name)
#define MINI_ENUM_LIST(name, converter, replace, ...) MINI_LIST(name)
#define MINI_SCORING_LIST(name, converter, replace, ...) MINI_LIST(name)
#include "config/MiniConfigProperties.inc"
#undef MINI_VALUE
#undef MINI_LIST
    for (const auto& rate : config.getRateTable())
    {
        out << "rate " << rate.level << ' ' << rate.amountFrom << ' ' << rate.name.c_str() << '\n';
    }
    for (const auto& table : config.getSpinPrizeTables())
    {
        out << "spin " << table.first.c_str() << ' ' << table.second << '\n';
    }
    out << "reserved " << listText(config.getReservedEndpoints()) << '\n';
    for (const auto& group : config.getHttpEndpoints())
    {
        for (const auto& endpoint : group.endpoints)
        {
            out << "endpoint " << group.type.c_str() << ' ' << endpoint.url.c_str() << ' '
                << endpoint.ping.c_str() << ' ' << endpoint.probed << endpoint.reachable << '\n';
        }
    }
    for (const auto& limit : config.getVpipLimits())
    {
        out << "vpip " << limit.name.c_str() << ' ' << limit.bbFrom << ' ' << limit.bbTo << '\n';
    }
    out << "option " << config.getOptionValue(hol::base::CStringUtf8("CashierURL")).c_str() << '\n';
    out << "add-money " << config.getClientAddMoneyLimitsConfig().toXml().c_str() << '\n';
    auto autoResume = config.getClubTableAutoResumeConfig();
    out << savedText(autoResume, "resume") << '\n';
    auto odds = config.getInsuranceOdds();
    out << savedText(odds, "odds") << '\n';
    out << "mixed " << config.getMixedGamesConfig().toXml().c_str() << '\n';
    auto cash = config.getTableCashTableConfig();
    out << savedText(cash, "cash") << '\n';
    out << "session " << config.getLastSessionAuth().c_str() << " offset " << config.getServerTimeOffset()
        << '\n';
    return out.str();
}

} // namespace configtest
