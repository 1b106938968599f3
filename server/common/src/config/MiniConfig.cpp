#include "config/MiniConfig.h"

#include "hol/base/Exception.h"
#include "hol/base/Url.h"
#include "hol/base/logging/Logger.h"
#include "logic/GameParameters.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/LevelsConfig.h"
#include "wire/PrizeConfig.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <random>
#include <string>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;
using hol::base::xml::CXmlElem;

namespace
{

hol::base::logging::CLogger s_log("Zavez.MiniConfig");

const CStringUtf8 s_intervalOptions[] = {
    CStringUtf8("TablesListUpdateInterval"), CStringUtf8("TournamentsListUpdateInterval"),
    CStringUtf8("TournamentTablesUpdateInterval"), CStringUtf8("LobbyStatsUpdateInterval")};

const char* const s_optionPathMarker = "%option-path%";

enum ListOrder
{
    DocumentOrder,
    Sorted
};

enum ListReplace
{
    Always,
    WhenNotEmpty
};

void warn(const char* reader, const hol::base::EException& error)
{
    HOL_LOG_WARN(s_log, CStringUtf8(reader) + error.message());
}

// The property element of that kind and name; absent, the reader warns and
// leaves its target alone.
bool findProperty(const CXmlElem& root, const char* kind, const char* name, const char* reader,
                  CXmlElem& found)
{
    try
    {
        found = root.childWithAttribute(CStringUtf8(kind), CStringUtf8("name"), CStringUtf8(name));
        return true;
    }
    catch (const hol::base::xml::EElementNotFound& error)
    {
        warn(reader, error);
        return false;
    }
}

CStringUtf8 propertyValue(const CXmlElem& property)
{
    return property.attribute(CStringUtf8("value")).value();
}

void loadStrValue(const CXmlElem& root, const char* name, CStringUtf8& target)
{
    CXmlElem property;
    if (findProperty(root, "property-str", name, "CMiniConfig::loadStrValue ", property))
    {
        target = propertyValue(property);
    }
}

void loadUIntValue(const CXmlElem& root, const char* name, uint32_t& target)
{
    CXmlElem property;
    if (findProperty(root, "property-uint", name, "CMiniConfig::loadUIntValue ", property))
    {
        target = property.attribute(CStringUtf8("value")).toUInt();
    }
}

void loadFundsValue(const CXmlElem& root, const char* name, int64_t& target)
{
    CXmlElem property;
    if (findProperty(root, "property-uint", name, "CMiniConfig::loadFundsValue ", property))
    {
        target = propertyValue(property).toInt64(10);
    }
}

void loadBoolValue(const CXmlElem& root, const char* name, bool& target)
{
    CXmlElem property;
    if (findProperty(root, "property-bool", name, "CMiniConfig::loadBoolValue ", property))
    {
        target = propertyValue(property) == CStringUtf8("true");
    }
}

void loadFloatValue(const CXmlElem& root, const char* name, double& target)
{
    CXmlElem property;
    if (findProperty(root, "property-float", name, "CMiniConfig::loadFloatValue ", property))
    {
        target = hol::base::xml::attributeAsDouble(property.attribute(CStringUtf8("value")));
    }
}

// An unknown key is value 0; an absent or unreadable element keeps the default.
int32_t loadEnumValue(const CXmlElem& root, const char* name, const CValueTextConverter& converter,
                      int32_t defaultValue)
{
    try
    {
        const CXmlElem property =
            root.findChildWithAttribute(CStringUtf8("property-enum"), CStringUtf8("name"), CStringUtf8(name));
        if (property.isNull())
        {
            return defaultValue;
        }
        return converter.getItemByKey(propertyValue(property)).value;
    }
    catch (const hol::base::EException&)
    {
        return defaultValue;
    }
}

template <typename Value, typename Parse>
void loadVector(const CXmlElem& root, const char* kind, const char* name, ListOrder order,
                std::vector<Value>& target, Parse parse)
{
    target.clear();
    CXmlElem property;
    if (!findProperty(root, kind, name, "CMiniConfig::loadVector ", property))
    {
        return;
    }
    for (CXmlElem item = property.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
    {
        if (item.name() == CStringUtf8("item"))
        {
            target.push_back(parse(item.attribute(CStringUtf8("value"))));
        }
    }
    if (order == Sorted)
    {
        std::sort(target.begin(), target.end());
    }
}

void loadUIntVector(const CXmlElem& root, const char* name, ListOrder order, std::vector<uint32_t>& target)
{
    loadVector(root, "property-uint-list", name, order, target,
               [](const hol::base::xml::CXmlAttribute& value) { return value.toUInt(); });
}

void loadFundsVector(const CXmlElem& root, const char* name, std::vector<int64_t>& target)
{
    loadVector(root, "property-uint-list", name, Sorted, target,
               [](const hol::base::xml::CXmlAttribute& value) { return value.value().toInt64(10); });
}

void loadFloatVector(const CXmlElem& root, const char* name, ListOrder order, std::vector<double>& target)
{
    loadVector(root, "property-float-list", name, order, target,
               [](const hol::base::xml::CXmlAttribute& value)
               { return hol::base::xml::attributeAsDouble(value); });
}

void loadStrVector(const CXmlElem& root, const char* name, ListOrder order, std::vector<CStringUtf8>& target)
{
    loadVector(root, "property-str-list", name, order, target,
               [](const hol::base::xml::CXmlAttribute& value) { return value.value(); });
}

// Replaces the target only once every item was read.
void loadEnumListValue(const CXmlElem& root, const char* name, const CValueTextConverter& converter,
                       std::vector<int32_t>& target)
{
    CXmlElem property;
    if (!findProperty(root, "property-enum-list", name, "CMiniConfig::loadEnumListValue ", property))
    {
        return;
    }
    std::vector<int32_t> values;
    for (CXmlElem item = property.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
    {
        if (item.name() == CStringUtf8("item"))
        {
            values.push_back(converter.getItemByKey(propertyValue(item)).value);
        }
    }
    target.swap(values);
}

// A section whose XML faults keep what it read and let the load go on.
template <typename Read> void absorbing(Read read)
{
    try
    {
        read();
    }
    catch (const hol::base::xml::EXmlException&)
    {
    }
}

void configureSection(const CXmlElem& root, const char* name, hol::base::config::IConfigurable& section)
{
    absorbing([&] { section.configure(root.child(CStringUtf8(name))); });
}

double processRandomBetween(double low, double high)
{
    static std::mutex mutex;
    static std::mt19937_64 generator{std::random_device{}()};
    if (!(low < high))
    {
        return high;
    }
    std::lock_guard<std::mutex> lock(mutex);
    return std::uniform_real_distribution<double>(low, high)(generator);
}

bool endsWith(const CStringUtf8& text, char last)
{
    return !text.isEmpty() && text.c_str()[text.byteSize() - 1] == last;
}

} // namespace

const char* const CMiniConfig::platformName = "linux";

struct CMiniConfig::State
{
#define MINI_STR(name, def) CStringUtf8 name{def};
#define MINI_AVATAR_URL(name, def) CStringUtf8 name{def};
#define MINI_MONEY_TYPE(name, def) int32_t name = def;
#define MINI_UINT(name, def) uint32_t name = def;
#define MINI_FUNDS(name, def) int64_t name = def;
#define MINI_BOOL(name, def) bool name = def;
#define MINI_FLOAT(name, def) double name = def;
#define MINI_ENUM(name, converter, def) int32_t name = def;
#define MINI_SCORING_ENUM(name, converter, def) int32_t name = def;
#define MINI_UINT_LIST(name, sort, replace, ...) std::vector<uint32_t> name{__VA_ARGS__};
#define MINI_FUNDS_LIST(name, replace, ...) std::vector<int64_t> name{__VA_ARGS__};
#define MINI_FLOAT_LIST(name, sort, replace, ...) std::vector<double> name{__VA_ARGS__};
#define MINI_STR_LIST(name, sort, replace, ...) std::vector<CStringUtf8> name{__VA_ARGS__};
#define MINI_ENUM_LIST(name, converter, replace, ...) std::vector<int32_t> name{__VA_ARGS__};
#define MINI_SCORING_LIST(name, converter, replace, ...) std::vector<int32_t> name{__VA_ARGS__};
#include "config/MiniConfigProperties.inc"

    CTableCashTableConfig tableCashTable;
    CChineseTableCashTableConfig chineseTableCashTable;
    CClientAddMoneyLimistConfig addMoneyLimits;
    CCustomOptionsConfig customOptions;
    std::vector<RateItem> rateTable;
    std::map<CStringUtf8, uint32_t> spinPrizeTables;
    std::vector<CStringUtf8> reservedEndpoints;
    std::vector<HttpEndpointGroup> httpEndpoints;
    CMixedGamesConfig mixedGames;
    CClubMoneyTableConfig clubMoneyTable;
    CClubTransferOptionsConfig clubTransferOptions;
    CClubTableAutoResumeConfig clubTableAutoResume;
    CFixedRakeConfig fixedRake;
    CInsuranceOdds insuranceOdds;
    CInsuranceSliderStepsConfig insuranceSliderSteps;
    CInsurancePlayersConfig insurancePlayers;
    std::vector<VpipLimit> vpipLimits;

    void read(const CXmlElem& root);
    void readAddMoneyLimits(const CXmlElem& root);
    void readOptionsAndCashTables(const CXmlElem& root);
    void readScoringMethods(const CXmlElem& root);
    void readRateTable(const CXmlElem& root);
    void readSpinPrizeTables(const CXmlElem& root);
    void readReservedEndpoints(const CXmlElem& root);
    bool readHttpEndpoints(const CXmlElem& root);
    void readVpipLimits(const CXmlElem& root);
    void keepListsWhenEmpty(const State& live);
    void updateEndpointState(const HttpEndpointGroup& group, const HttpEndpoint& endpoint);
};

void CMiniConfig::State::read(const CXmlElem& root)
{
#define MINI_STR(name, def) loadStrValue(root, #name, name);
#define MINI_AVATAR_URL(name, def) loadStrValue(root, #name, name);
#define MINI_MONEY_TYPE(name, def)                                                                           \
    {                                                                                                        \
        CStringUtf8 key;                                                                                     \
        loadStrValue(root, #name, key);                                                                      \
        if (!key.isEmpty())                                                                                  \
        {                                                                                                    \
            name = moneyTypeConverter.getItemByKey(key).value;                                               \
        }                                                                                                    \
    }
#define MINI_UINT(name, def) loadUIntValue(root, #name, name);
#define MINI_FUNDS(name, def) loadFundsValue(root, #name, name);
#define MINI_BOOL(name, def) loadBoolValue(root, #name, name);
#define MINI_FLOAT(name, def) loadFloatValue(root, #name, name);
#define MINI_ENUM(name, converter, def) name = loadEnumValue(root, #name, converter, def);
#define MINI_UINT_LIST(name, sort, replace, ...) loadUIntVector(root, #name, sort, name);
#define MINI_FUNDS_LIST(name, replace, ...) loadFundsVector(root, #name, name);
#define MINI_FLOAT_LIST(name, sort, replace, ...) loadFloatVector(root, #name, sort, name);
#define MINI_STR_LIST(name, sort, replace, ...) loadStrVector(root, #name, sort, name);
#define MINI_ENUM_LIST(name, converter, replace, ...) loadEnumListValue(root, #name, converter, name);
#define MINI_SECTION(reader) reader(root);
#include "config/MiniConfigProperties.inc"

    readScoringMethods(root);
    readRateTable(root);
    absorbing([&] { readSpinPrizeTables(root); });
    readReservedEndpoints(root);
    if (!AvatarUrl.isEmpty() && !endsWith(AvatarUrl, '/'))
    {
        AvatarUrl += CStringUtf8("/");
    }
    readHttpEndpoints(root);
    configureSection(root, "mixed-games", mixedGames);
    configureSection(root, "club-money-table", clubMoneyTable);
    configureSection(root, "club-transfer-options", clubTransferOptions);
    absorbing(
        [&]
        { clubTableAutoResume.configure(root.child(CStringUtf8("club-table-auto-resume-num-players"))); });
    configureSection(root, "fixed-rake", fixedRake);
    configureSection(root, "insurance-players", insurancePlayers);
    configureSection(root, "insurance-odds", insuranceOdds);
    configureSection(root, "insurance-slider-steps", insuranceSliderSteps);
    absorbing([&] { readVpipLimits(root); });
}

void CMiniConfig::State::readAddMoneyLimits(const CXmlElem& root)
{
    configureSection(root, "client-add-money-limits", addMoneyLimits);
}

void CMiniConfig::State::readOptionsAndCashTables(const CXmlElem& root)
{
    customOptions.configure(root.child(CStringUtf8("custom-options")));
    configureSection(root, "table-cash-table", tableCashTable);
    configureSection(root, "chinese-table-cash-table", chineseTableCashTable);
}

void CMiniConfig::State::readScoringMethods(const CXmlElem& root)
{
    absorbing(
        [&]
        {
            loadEnumListValue(root, "AllowedChineseScoringMethods", potTypeConverter,
                              AllowedChineseScoringMethods);
            ChineseOpenFaceScoringMethod = loadEnumValue(root, "ChineseOpenFaceScoringMethod",
                                                         potTypeConverter, ChineseOpenFaceScoringMethod);
        });
}

void CMiniConfig::State::readRateTable(const CXmlElem& root)
{
    const CXmlElem table = root.child(CStringUtf8("rate-table"));
    for (CXmlElem item = table.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
    {
        if (item.name() == CStringUtf8("rate-item"))
        {
            RateItem rate;
            rate.level = item.attribute(CStringUtf8("level")).toUInt();
            rate.amountFrom = item.attribute(CStringUtf8("amount-from")).value().toInt64(10);
            rate.name = item.attribute(CStringUtf8("name")).value();
            rateTable.push_back(rate);
        }
    }
}

void CMiniConfig::State::readSpinPrizeTables(const CXmlElem& root)
{
    const CXmlElem tables = root.child(CStringUtf8("spin-prize-tables"));
    for (CXmlElem table = tables.firstChildElement(); !table.isNull(); table = table.nextSiblingElement())
    {
        if (table.name() == CStringUtf8("spin-prize-table"))
        {
            const uint32_t multiplier = table.attribute(CStringUtf8("max-multiplier")).toUInt();
            spinPrizeTables[table.attribute(CStringUtf8("name")).value()] = multiplier;
        }
    }
}

void CMiniConfig::State::readReservedEndpoints(const CXmlElem& root)
{
    const auto readFrom = [&](const CStringUtf8& name)
    {
        reservedEndpoints.clear();
        try
        {
            const CXmlElem list = root.child(name);
            for (CXmlElem item = list.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
            {
                if (item.name() == CStringUtf8("endpoint"))
                {
                    reservedEndpoints.push_back(item.attribute(CStringUtf8("value")).value());
                }
            }
            std::sort(reservedEndpoints.begin(), reservedEndpoints.end());
            return true;
        }
        catch (const hol::base::xml::EElementNotFound& error)
        {
            warn("CMiniConfig::loadVector ", error);
            return false;
        }
    };
    if (!readFrom(CStringUtf8("reserved-endpoints-") + platformName))
    {
        readFrom(CStringUtf8("reserved-endpoints"));
    }
}

bool CMiniConfig::State::readHttpEndpoints(const CXmlElem& root)
{
    httpEndpoints.clear();
    try
    {
        std::map<CStringUtf8, std::vector<HttpEndpoint>> platformGroups;
        std::map<CStringUtf8, std::vector<HttpEndpoint>> anyGroups;
        const CXmlElem reserved = root.child(CStringUtf8("reserved-endpoints"));
        for (CXmlElem group = reserved.firstChildElement(); !group.isNull();
             group = group.nextSiblingElement())
        {
            if (group.name() != CStringUtf8("endpoints"))
            {
                continue;
            }
            std::map<CStringUtf8, std::vector<HttpEndpoint>>* groups = &anyGroups;
            if (group.hasAttribute(CStringUtf8("platform")))
            {
                const CStringUtf8 platform = group.attribute(CStringUtf8("platform")).value();
                if (platform == CStringUtf8(platformName))
                {
                    groups = &platformGroups;
                }
                else if (platform != CStringUtf8("any"))
                {
                    continue;
                }
            }
            const CStringUtf8 type = group.attribute(CStringUtf8("type")).value();
            std::vector<HttpEndpoint> endpoints;
            for (CXmlElem item = group.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
            {
                if (item.name() != CStringUtf8("endpoint"))
                {
                    continue;
                }
                HttpEndpoint endpoint;
                endpoint.url = item.attribute(CStringUtf8("value")).value();
                if (item.hasAttribute(CStringUtf8("ping")))
                {
                    endpoint.ping = item.attribute(CStringUtf8("ping")).value();
                }
                if (!endpoint.url.isEmpty())
                {
                    endpoints.push_back(endpoint);
                }
            }
            if (!type.isEmpty() && !endpoints.empty())
            {
                (*groups)[type] = endpoints;
            }
        }
        std::vector<HttpEndpointGroup> result;
        for (const auto& entry : platformGroups)
        {
            result.push_back(HttpEndpointGroup{entry.first, entry.second});
        }
        for (const auto& entry : anyGroups)
        {
            if (platformGroups.count(entry.first) == 0)
            {
                result.push_back(HttpEndpointGroup{entry.first, entry.second});
            }
        }
        httpEndpoints.swap(result);
        return true;
    }
    catch (const hol::base::xml::EXmlException& error)
    {
        warn("CMiniConfig::loadHttpEndpoints ", error);
        httpEndpoints.clear();
        return false;
    }
}

void CMiniConfig::State::readVpipLimits(const CXmlElem& root)
{
    const CXmlElem limits = root.child(CStringUtf8("vpip-limits"));
    for (CXmlElem range = limits.firstChildElement(); !range.isNull(); range = range.nextSiblingElement())
    {
        if (range.name() == CStringUtf8("range"))
        {
            VpipLimit limit;
            limit.name = range.attribute(CStringUtf8("name")).value();
            limit.bbFrom = range.attribute(CStringUtf8("bb-from")).value().toInt64(10);
            limit.bbTo = range.attribute(CStringUtf8("bb-to")).value().toInt64(10);
            vpipLimits.push_back(limit);
        }
    }
}

// Lists that an empty document list must not wipe keep the live copy.
void CMiniConfig::State::keepListsWhenEmpty(const State& live)
{
#define MINI_KEEP(name, replace)                                                                             \
    if ((replace) == WhenNotEmpty && name.empty())                                                           \
    {                                                                                                        \
        name = live.name;                                                                                    \
    }
#define MINI_UINT_LIST(name, sort, replace, ...) MINI_KEEP(name, replace)
#define MINI_FUNDS_LIST(name, replace, ...) MINI_KEEP(name, replace)
#define MINI_FLOAT_LIST(name, sort, replace, ...) MINI_KEEP(name, replace)
#define MINI_STR_LIST(name, sort, replace, ...) MINI_KEEP(name, replace)
#define MINI_ENUM_LIST(name, converter, replace, ...) MINI_KEEP(name, replace)
#define MINI_SCORING_LIST(name, converter, replace, ...) MINI_KEEP(name, replace)
#include "config/MiniConfigProperties.inc"
#undef MINI_KEEP
}

void CMiniConfig::State::updateEndpointState(const HttpEndpointGroup& group, const HttpEndpoint& endpoint)
{
    for (HttpEndpointGroup& stored : httpEndpoints)
    {
        if (stored.type != group.type)
        {
            continue;
        }
        for (HttpEndpoint& candidate : stored.endpoints)
        {
            if (candidate.url == endpoint.url && candidate.ping == endpoint.ping)
            {
                candidate.probed = endpoint.probed;
                candidate.reachable = endpoint.reachable;
                return;
            }
        }
    }
}

CMiniConfig::CMiniConfig(RandomBetween random)
    : m_state(std::make_unique<State>()), m_prizeConfig(std::make_unique<CPrizeConfig>()),
      m_levelsConfig(std::make_unique<CLevelsConfig>()),
      m_random(random ? std::move(random) : RandomBetween(processRandomBetween))
{
}

CMiniConfig::~CMiniConfig() = default;

void CMiniConfig::load(const CXmlElem& root)
{
    // Read aside without the lock: readers keep the live configuration
    // meanwhile, and a failure anywhere drops the new one untouched.
    auto next = std::make_unique<State>();
    next->read(root);

    CMutexLocker lock(m_mutex);
    for (const HttpEndpointGroup& group : m_state->httpEndpoints)
    {
        for (const HttpEndpoint& endpoint : group.endpoints)
        {
            next->updateEndpointState(group, endpoint);
        }
    }
    next->keepListsWhenEmpty(*m_state);
    m_state.swap(next);
}

#define MINI_GETTER(type, name, member)                                                                      \
    type CMiniConfig::get##name() const                                                                      \
    {                                                                                                        \
        CMutexLocker lock(m_mutex);                                                                          \
        return m_state->member;                                                                              \
    }
#define MINI_STR(name, def) MINI_GETTER(CStringUtf8, name, name)
#define MINI_MONEY_TYPE(name, def) MINI_GETTER(int32_t, name, name)
#define MINI_UINT(name, def) MINI_GETTER(uint32_t, name, name)
#define MINI_FUNDS(name, def) MINI_GETTER(int64_t, name, name)
#define MINI_BOOL(name, def) MINI_GETTER(bool, name, name)
#define MINI_FLOAT(name, def) MINI_GETTER(double, name, name)
#define MINI_ENUM(name, converter, def) MINI_GETTER(int32_t, name, name)
#define MINI_SCORING_ENUM(name, converter, def) MINI_GETTER(int32_t, name, name)
#define MINI_UINT_LIST(name, sort, replace, ...) MINI_GETTER(std::vector<uint32_t>, name, name)
#define MINI_FUNDS_LIST(name, replace, ...) MINI_GETTER(std::vector<int64_t>, name, name)
#define MINI_FLOAT_LIST(name, sort, replace, ...) MINI_GETTER(std::vector<double>, name, name)
#define MINI_STR_LIST(name, sort, replace, ...) MINI_GETTER(std::vector<CStringUtf8>, name, name)
#define MINI_ENUM_LIST(name, converter, replace, ...) MINI_GETTER(std::vector<int32_t>, name, name)
#define MINI_SCORING_LIST(name, converter, replace, ...) MINI_GETTER(std::vector<int32_t>, name, name)
#include "config/MiniConfigProperties.inc"

MINI_GETTER(CCustomOptionsConfig, CustomOptionsConfig, customOptions)
MINI_GETTER(CTableCashTableConfig, TableCashTableConfig, tableCashTable)
MINI_GETTER(CChineseTableCashTableConfig, ChineseTableCashTableConfig, chineseTableCashTable)
MINI_GETTER(CClientAddMoneyLimistConfig, ClientAddMoneyLimitsConfig, addMoneyLimits)
MINI_GETTER(CMixedGamesConfig, MixedGamesConfig, mixedGames)
MINI_GETTER(CClubMoneyTableConfig, ClubMoneyTableConfig, clubMoneyTable)
MINI_GETTER(CClubTransferOptionsConfig, ClubTransferOptionsConfig, clubTransferOptions)
MINI_GETTER(CClubTableAutoResumeConfig, ClubTableAutoResumeConfig, clubTableAutoResume)
MINI_GETTER(CFixedRakeConfig, FixedRakeConfig, fixedRake)
MINI_GETTER(CInsuranceOdds, InsuranceOdds, insuranceOdds)
MINI_GETTER(CInsuranceSliderStepsConfig, InsuranceSliderStepsConfig, insuranceSliderSteps)
MINI_GETTER(CInsurancePlayersConfig, InsurancePlayersConfig, insurancePlayers)
MINI_GETTER(std::vector<CMiniConfig::RateItem>, RateTable, rateTable)
MINI_GETTER(std::vector<CMiniConfig::VpipLimit>, VpipLimits, vpipLimits)
MINI_GETTER(std::vector<CMiniConfig::HttpEndpointGroup>, HttpEndpoints, httpEndpoints)
MINI_GETTER(std::vector<CStringUtf8>, ReservedEndpoints, reservedEndpoints)
#undef MINI_GETTER

std::map<CStringUtf8, uint32_t> CMiniConfig::getSpinPrizeTables() const
{
    CMutexLocker lock(m_mutex);
    return m_state->spinPrizeTables;
}

bool CMiniConfig::getTournamentTableSwitch() const
{
    return true;
}

CStringUtf8 CMiniConfig::getLastSessionAuth() const
{
    CMutexLocker lock(m_mutex);
    return m_lastSessionAuth;
}

void CMiniConfig::setLastSessionAuth(const CStringUtf8& auth)
{
    CMutexLocker lock(m_mutex);
    m_lastSessionAuth = auth;
}

int32_t CMiniConfig::getServerTimeOffset() const
{
    CMutexLocker lock(m_mutex);
    return m_serverTimeOffset;
}

void CMiniConfig::setServerTimeOffset(int32_t seconds)
{
    CMutexLocker lock(m_mutex);
    m_serverTimeOffset = seconds;
}

CPrizeConfig CMiniConfig::getPrizeConfig() const
{
    CMutexLocker lock(m_mutex);
    return *m_prizeConfig;
}

void CMiniConfig::setPrizeConfig(const CPrizeConfig& prizeConfig)
{
    CMutexLocker lock(m_mutex);
    if (&prizeConfig != m_prizeConfig.get())
        *m_prizeConfig = prizeConfig;
}

CLevelsConfig CMiniConfig::getLevelsConfig() const
{
    CMutexLocker lock(m_mutex);
    return *m_levelsConfig;
}

void CMiniConfig::setLevelTables(const CLevelsConfig& levelsConfig)
{
    CMutexLocker lock(m_mutex);
    if (&levelsConfig != m_levelsConfig.get())
        m_levelsConfig->levelTables = levelsConfig.levelTables;
}

// Endpoints and option addresses.

const CMiniConfig::HttpEndpointGroup* CMiniConfig::findGroup(const CStringUtf8& type) const
{
    for (const HttpEndpointGroup& group : m_state->httpEndpoints)
    {
        if (group.type == type)
        {
            return &group;
        }
    }
    return nullptr;
}

CStringUtf8 CMiniConfig::getOptionUrl(const CStringUtf8& option, bool onlyReachable) const
{
    CMutexLocker lock(m_mutex);
    const CStringUtf8 value = m_state->customOptions.getOptionValue(option);
    if (!hol::base::urlScheme(value).isEmpty())
    {
        return value;
    }
    const CStringUtf8 type = m_state->customOptions.getOptionAttribute(option, CStringUtf8("endpoint"));
    return buildEndpointUrl(findEndpoint(type, onlyReachable), value);
}

std::vector<CMiniConfig::UrlPair> CMiniConfig::getOptionUrls(const CStringUtf8& option) const
{
    CMutexLocker lock(m_mutex);
    const CStringUtf8 value = m_state->customOptions.getOptionValue(option);
    if (!hol::base::urlScheme(value).isEmpty())
    {
        return {UrlPair(value, CStringUtf8())};
    }
    std::vector<UrlPair> urls;
    const HttpEndpointGroup* group =
        findGroup(m_state->customOptions.getOptionAttribute(option, CStringUtf8("endpoint")));
    if (group != nullptr)
    {
        for (const HttpEndpoint& endpoint : group->endpoints)
        {
            CStringUtf8 url = buildEndpointUrl(endpoint.url, value);
            if (!url.isEmpty())
            {
                urls.emplace_back(url, buildEndpointUrl(endpoint.url, endpoint.ping));
            }
        }
    }
    return urls;
}

CStringUtf8 CMiniConfig::getAvatarUrl() const
{
    CMutexLocker lock(m_mutex);
    const CStringUtf8 url = getOptionUrl(CStringUtf8("AvatarURL"), false);
    return url.isEmpty() ? m_state->AvatarUrl : url;
}

CStringUtf8 CMiniConfig::findEndpoint(const CStringUtf8& type, bool onlyReachable) const
{
    CMutexLocker lock(m_mutex);
    const HttpEndpointGroup* group = findGroup(type);
    if (group != nullptr)
    {
        for (const HttpEndpoint& endpoint : group->endpoints)
        {
            if (!onlyReachable || endpoint.reachable)
            {
                return endpoint.url;
            }
        }
    }
    return CStringUtf8();
}

CMiniConfig::HttpEndpoint CMiniConfig::chooseHttpEndpoint(const CStringUtf8& type) const
{
    CMutexLocker lock(m_mutex);
    const HttpEndpointGroup* group = findGroup(type);
    if (group == nullptr)
    {
        return HttpEndpoint();
    }
    for (const HttpEndpoint& endpoint : group->endpoints)
    {
        if (endpoint.probed && endpoint.reachable)
        {
            return endpoint;
        }
    }
    for (const HttpEndpoint& endpoint : group->endpoints)
    {
        if (!endpoint.probed)
        {
            return endpoint;
        }
    }
    return HttpEndpoint();
}

CMiniConfig::HttpEndpoint CMiniConfig::chooseOptionEndpoint(const CStringUtf8& option) const
{
    CMutexLocker lock(m_mutex);
    return chooseHttpEndpoint(m_state->customOptions.getOptionAttribute(option, CStringUtf8("endpoint")));
}

CMiniConfig::HttpEndpointGroup CMiniConfig::getHttpEndpointGroup(const CStringUtf8& type) const
{
    CMutexLocker lock(m_mutex);
    const HttpEndpointGroup* group = findGroup(type);
    return group == nullptr ? HttpEndpointGroup() : *group;
}

CMiniConfig::HttpEndpointGroup CMiniConfig::getOptionEndpointGroup(const CStringUtf8& option) const
{
    CMutexLocker lock(m_mutex);
    return getHttpEndpointGroup(m_state->customOptions.getOptionAttribute(option, CStringUtf8("endpoint")));
}

std::vector<CMiniConfig::UrlPair> CMiniConfig::getEndpointAddresses(const CStringUtf8& type) const
{
    CMutexLocker lock(m_mutex);
    std::vector<UrlPair> addresses;
    const HttpEndpointGroup* group = findGroup(type);
    if (group != nullptr)
    {
        for (const HttpEndpoint& endpoint : group->endpoints)
        {
            addresses.emplace_back(endpoint.url, endpoint.ping);
        }
    }
    return addresses;
}

void CMiniConfig::updateHttpEndpointState(const HttpEndpointGroup& group, const HttpEndpoint& endpoint)
{
    CMutexLocker lock(m_mutex);
    m_state->updateEndpointState(group, endpoint);
}

void CMiniConfig::updateHttpEndpointGroupState(const HttpEndpointGroup& group)
{
    CMutexLocker lock(m_mutex);
    for (const HttpEndpoint& endpoint : group.endpoints)
    {
        m_state->updateEndpointState(group, endpoint);
    }
}

void CMiniConfig::updateHttpEndpointStates(const std::vector<HttpEndpointGroup>& groups)
{
    CMutexLocker lock(m_mutex);
    for (const HttpEndpointGroup& group : groups)
    {
        for (const HttpEndpoint& endpoint : group.endpoints)
        {
            m_state->updateEndpointState(group, endpoint);
        }
    }
}

CStringUtf8 CMiniConfig::buildEndpointUrl(const CStringUtf8& endpoint, const CStringUtf8& path)
{
    if (!hol::base::urlScheme(path).isEmpty())
    {
        return path;
    }
    if (endpoint.isEmpty())
    {
        return CStringUtf8();
    }
    std::string address(endpoint.c_str());
    std::string tail;
    const size_t marker = address.find(s_optionPathMarker);
    if (marker != std::string::npos)
    {
        tail = address.substr(marker + std::strlen(s_optionPathMarker));
        address.erase(marker);
    }
    CStringUtf8 url(address.c_str());
    appendUrlPart(url, path);
    if (!tail.empty())
    {
        appendUrlPart(url, CStringUtf8(tail.c_str()));
    }
    if (hol::base::urlScheme(url).isEmpty())
    {
        url = CStringUtf8("https://") + url;
    }
    return url;
}

void CMiniConfig::appendUrlPart(CStringUtf8& url, const CStringUtf8& part)
{
    if (part == CStringUtf8("/"))
    {
        return;
    }
    std::string address(url.c_str());
    std::string piece(part.c_str());
    const char first = piece.empty() ? '\0' : piece[0];
    if (first == '/')
    {
        if (!address.empty() && address.back() == '/')
        {
            address.pop_back();
        }
    }
    else if (first != '?' && first != '&')
    {
        if ((address.empty() || address.back() != '/') && address.find('?') == std::string::npos)
        {
            address += '/';
        }
    }
    if (first == '?' && address.find('?') != std::string::npos)
    {
        piece[0] = '&';
    }
    address += piece;
    url = CStringUtf8(address.c_str());
}

// Queries over the configuration.

std::vector<uint32_t> CMiniConfig::getTableSizes(int32_t gameType) const
{
    CMutexLocker lock(m_mutex);
    if (gameType == '#' || gameType == 0)
    {
        return m_state->TableAllowedSeats;
    }
    // A game type the rules do not know seats no one: it offers no size.
    const uint64_t maxPlayers = CGameParameters::makeDefault(gameType).maxPlayers();
    std::vector<uint32_t> sizes;
    for (uint32_t size : m_state->TableAllowedSeats)
    {
        if (size <= maxPlayers)
        {
            sizes.push_back(size);
        }
    }
    return sizes;
}

std::vector<int64_t> CMiniConfig::getStakesForGameType(int32_t gameType, bool practice) const
{
    CMutexLocker lock(m_mutex);
    const State& state = *m_state;
    switch (gameType)
    {
    case 'N':
    case 'F':
    case 'U':
    case 'I':
    case 'L':
    case 'M':
        return state.TableAllowedChineseUnits;
    case 'A':
        return practice ? state.TableAllowedPracticeRummyPointsEntryFee
                        : state.TableAllowedRummyPointsEntryFee;
    case 'V':
        return practice ? state.TableAllowedPracticeRummyDealsEntryFee : state.TableAllowedRummyDealsEntryFee;
    case 'W':
        return practice ? state.TableAllowedPracticeRummyPoolEntryFee : state.TableAllowedRummyPoolEntryFee;
    default:
        return state.TableAllowedLowBets;
    }
}

int32_t CMiniConfig::spreadInterval(const CStringUtf8& name, int32_t value) const
{
    for (const CStringUtf8& interval : s_intervalOptions)
    {
        if (interval == name)
        {
            const double spread = value > 20 ? 0.25 * value : 5.0;
            return jitterInterval(value, spread, m_random);
        }
    }
    return value;
}

int32_t CMiniConfig::getIntOption(const CStringUtf8& name, int32_t defaultValue) const
{
    CMutexLocker lock(m_mutex);
    return spreadInterval(name, m_state->customOptions.getOptionInt(name, defaultValue));
}

int32_t CMiniConfig::getIntOptionAttribute(const CStringUtf8& name, const CStringUtf8& attribute,
                                           int32_t defaultValue) const
{
    CMutexLocker lock(m_mutex);
    return spreadInterval(name, m_state->customOptions.getOptionAttributeInt(name, attribute, defaultValue));
}

CStringUtf8 CMiniConfig::getOptionValue(const CStringUtf8& name) const
{
    CMutexLocker lock(m_mutex);
    return m_state->customOptions.getOptionValue(name);
}

bool CMiniConfig::isChineseScoringMethodAllowed(int32_t scoringMethod) const
{
    CMutexLocker lock(m_mutex);
    const std::vector<int32_t>& allowed = m_state->AllowedChineseScoringMethods;
    return std::find(allowed.begin(), allowed.end(), scoringMethod) != allowed.end();
}

int64_t CMiniConfig::getAddMoneyFrom(int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CClientAddMoneyLimistConfig& limits = m_state->addMoneyLimits;
    return limits.hasItem(moneyType) ? limits.getItem(moneyType).amountFrom : 0;
}

int64_t CMiniConfig::getAddMoneyLimit(int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CClientAddMoneyLimistConfig& limits = m_state->addMoneyLimits;
    return limits.hasItem(moneyType) ? limits.getItem(moneyType).amountLimit : 0;
}

int64_t CMiniConfig::getAddMoneyStep(int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CClientAddMoneyLimistConfig& limits = m_state->addMoneyLimits;
    return limits.hasItem(moneyType) ? limits.getItem(moneyType).amountStep : 0;
}

uint32_t CMiniConfig::getSpinPrizeMaxMultiplier(const CStringUtf8& name) const
{
    CMutexLocker lock(m_mutex);
    const auto found = m_state->spinPrizeTables.find(name);
    return found == m_state->spinPrizeTables.end() ? 0 : found->second;
}

bool CMiniConfig::isInVpipLimits(int64_t bigBlind) const
{
    CMutexLocker lock(m_mutex);
    for (const VpipLimit& limit : m_state->vpipLimits)
    {
        if (limit.bbFrom <= bigBlind && bigBlind <= limit.bbTo)
        {
            return true;
        }
    }
    return false;
}

bool CMiniConfig::isGameTypeAllowedForVpip(int32_t gameType) const
{
    CMutexLocker lock(m_mutex);
    const std::vector<int32_t>& allowed = m_state->TableAllowedGameTypesForVPIP;
    return std::find(allowed.begin(), allowed.end(), gameType) != allowed.end();
}

int32_t CMiniConfig::jitterInterval(int32_t value, double spread, const RandomBetween& random)
{
    const double low = value;
    double drawn = random(low, low + spread);
    // A server value near the top of the range must not wrap around.
    drawn = std::max<double>(std::numeric_limits<int32_t>::min(),
                             std::min<double>(std::numeric_limits<int32_t>::max(), drawn));
    if (std::isnan(drawn))
    {
        return value;
    }
    return static_cast<int32_t>(std::llround(drawn));
}

uint32_t CMiniConfig::roundUpToAllowed(uint32_t wanted, const std::vector<uint32_t>& allowed)
{
    if (allowed.empty())
    {
        return wanted;
    }
    for (uint32_t value : allowed)
    {
        if (value >= wanted)
        {
            return value;
        }
    }
    return allowed.back();
}

} // namespace Zavez
