#pragma once

#include "config/ClientAddMoneyLimistConfig.h"
#include "config/ClubMoneyTableConfig.h"
#include "config/ClubTableAutoResumeConfig.h"
#include "config/ClubTransferOptionsConfig.h"
#include "config/CustomOptionsConfig.h"
#include "config/FixedRakeConfig.h"
#include "config/InsuranceConfig.h"
#include "config/MixedGamesConfig.h"
#include "config/TableCashTableConfig.h"

#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "hol/base/xml/XmlElem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Zavez
{

class CLevelsConfig;
class CPrizeConfig;

// What the client is configured with after login: the typed properties, the
// custom options, the HTTP endpoints and the XML sections of the
// configuration document the server sends. One instance lives as long as the
// data model; every operation runs under the instance's recursive mutex and
// hands out copies. A load reads the whole document aside and swaps it in
// only when it was read, so a bad document leaves the previous configuration
// exactly as it was and a reader never sees a mix of two documents.
class CMiniConfig
{
public:
    struct RateItem
    {
        uint32_t level = 0;
        int64_t amountFrom = 0;
        hol::base::CStringUtf8 name;
    };

    struct VpipLimit
    {
        hol::base::CStringUtf8 name;
        int64_t bbFrom = 0;
        int64_t bbTo = 0;
    };

    struct HttpEndpoint
    {
        bool probed = false;
        bool reachable = false;
        hol::base::CStringUtf8 url;
        hol::base::CStringUtf8 ping;
    };

    struct HttpEndpointGroup
    {
        hol::base::CStringUtf8 type;
        std::vector<HttpEndpoint> endpoints;
    };

    using UrlPair = std::pair<hol::base::CStringUtf8, hol::base::CStringUtf8>;

    // A uniform number from low to high (high itself when low is not below
    // it). The data model's generator in production, a seeded one in tests.
    using RandomBetween = std::function<double(double low, double high)>;

    // The platform name that selects the endpoints meant for this build.
    static const char* const platformName;

    // Without a random source the process-wide generator is used.
    explicit CMiniConfig(RandomBetween random = RandomBetween());
    ~CMiniConfig();

    CMiniConfig(const CMiniConfig&) = delete;
    CMiniConfig& operator=(const CMiniConfig&) = delete;

    // Replaces the configuration from the document's root element. Throws what
    // ends a load (a missing required section, a number that does not
    // convert, a property without a value, a section's own failure); the
    // configuration is then unchanged.
    void load(const hol::base::xml::CXmlElem& root);

#define MINI_GETTER(type, name) type get##name() const;
#define MINI_STR(name, def) MINI_GETTER(hol::base::CStringUtf8, name)
#define MINI_MONEY_TYPE(name, def) MINI_GETTER(int32_t, name)
#define MINI_UINT(name, def) MINI_GETTER(uint32_t, name)
#define MINI_FUNDS(name, def) MINI_GETTER(int64_t, name)
#define MINI_BOOL(name, def) MINI_GETTER(bool, name)
#define MINI_FLOAT(name, def) MINI_GETTER(double, name)
#define MINI_ENUM(name, converter, def) MINI_GETTER(int32_t, name)
#define MINI_SCORING_ENUM(name, converter, def) MINI_GETTER(int32_t, name)
#define MINI_UINT_LIST(name, sort, replace, ...) MINI_GETTER(std::vector<uint32_t>, name)
#define MINI_FUNDS_LIST(name, replace, ...) MINI_GETTER(std::vector<int64_t>, name)
#define MINI_FLOAT_LIST(name, sort, replace, ...) MINI_GETTER(std::vector<double>, name)
#define MINI_STR_LIST(name, sort, replace, ...) MINI_GETTER(std::vector<hol::base::CStringUtf8>, name)
#define MINI_ENUM_LIST(name, converter, replace, ...) MINI_GETTER(std::vector<int32_t>, name)
#define MINI_SCORING_LIST(name, converter, replace, ...) MINI_GETTER(std::vector<int32_t>, name)
#include "config/MiniConfigProperties.inc"
#undef MINI_GETTER

    CCustomOptionsConfig getCustomOptionsConfig() const;
    CTableCashTableConfig getTableCashTableConfig() const;
    CChineseTableCashTableConfig getChineseTableCashTableConfig() const;
    CClientAddMoneyLimistConfig getClientAddMoneyLimitsConfig() const;
    CMixedGamesConfig getMixedGamesConfig() const;
    CClubMoneyTableConfig getClubMoneyTableConfig() const;
    CClubTransferOptionsConfig getClubTransferOptionsConfig() const;
    CClubTableAutoResumeConfig getClubTableAutoResumeConfig() const;
    CFixedRakeConfig getFixedRakeConfig() const;
    CInsuranceOdds getInsuranceOdds() const;
    CInsuranceSliderStepsConfig getInsuranceSliderStepsConfig() const;
    CInsurancePlayersConfig getInsurancePlayersConfig() const;
    std::vector<RateItem> getRateTable() const;
    std::map<hol::base::CStringUtf8, uint32_t> getSpinPrizeTables() const;
    std::vector<hol::base::CStringUtf8> getReservedEndpoints() const;
    bool getTournamentTableSwitch() const;

    // The session credential: kept in memory only, never logged.
    hol::base::CStringUtf8 getLastSessionAuth() const;
    void setLastSessionAuth(const hol::base::CStringUtf8& auth);
    int32_t getServerTimeOffset() const;
    void setServerTimeOffset(int32_t seconds);

    // The prize and blind-level rules the server sends apart from the
    // document; a load leaves them alone.
    CPrizeConfig getPrizeConfig() const;
    // Nothing when given the configuration's own object.
    void setPrizeConfig(const CPrizeConfig& prizeConfig);
    CLevelsConfig getLevelsConfig() const;
    // Replaces the level tables with those of the given rules.
    void setLevelTables(const CLevelsConfig& levelsConfig);

    // Endpoints and option addresses.
    hol::base::CStringUtf8 getOptionUrl(const hol::base::CStringUtf8& option, bool onlyReachable) const;
    std::vector<UrlPair> getOptionUrls(const hol::base::CStringUtf8& option) const;
    hol::base::CStringUtf8 getAvatarUrl() const;
    hol::base::CStringUtf8 findEndpoint(const hol::base::CStringUtf8& type, bool onlyReachable) const;
    HttpEndpoint chooseHttpEndpoint(const hol::base::CStringUtf8& type) const;
    HttpEndpoint chooseOptionEndpoint(const hol::base::CStringUtf8& option) const;
    HttpEndpointGroup getHttpEndpointGroup(const hol::base::CStringUtf8& type) const;
    HttpEndpointGroup getOptionEndpointGroup(const hol::base::CStringUtf8& option) const;
    std::vector<UrlPair> getEndpointAddresses(const hol::base::CStringUtf8& type) const;
    std::vector<HttpEndpointGroup> getHttpEndpoints() const;
    void updateHttpEndpointState(const HttpEndpointGroup& group, const HttpEndpoint& endpoint);
    void updateHttpEndpointGroupState(const HttpEndpointGroup& group);
    void updateHttpEndpointStates(const std::vector<HttpEndpointGroup>& groups);

    // The option path joined to the endpoint address (in place of its
    // "%option-path%" marker when it has one); a path with a scheme is an
    // address of its own. An address without a scheme gets "https://": the
    // room's pages carry the player's access token.
    static hol::base::CStringUtf8 buildEndpointUrl(const hol::base::CStringUtf8& endpoint,
                                                   const hol::base::CStringUtf8& path);
    static void appendUrlPart(hol::base::CStringUtf8& url, const hol::base::CStringUtf8& part);

    // Queries over the configuration.
    // The allowed seat counts that the game type's rules can seat; every one
    // for mixed games and for no game type.
    std::vector<uint32_t> getTableSizes(int32_t gameType) const;
    std::vector<int64_t> getStakesForGameType(int32_t gameType, bool practice) const;
    int32_t getIntOption(const hol::base::CStringUtf8& name, int32_t defaultValue) const;
    int32_t getIntOptionAttribute(const hol::base::CStringUtf8& name, const hol::base::CStringUtf8& attribute,
                                  int32_t defaultValue) const;
    hol::base::CStringUtf8 getOptionValue(const hol::base::CStringUtf8& name) const;
    bool isChineseScoringMethodAllowed(int32_t scoringMethod) const;
    int64_t getAddMoneyFrom(int32_t moneyType) const;
    int64_t getAddMoneyLimit(int32_t moneyType) const;
    int64_t getAddMoneyStep(int32_t moneyType) const;
    uint32_t getSpinPrizeMaxMultiplier(const hol::base::CStringUtf8& name) const;
    std::vector<VpipLimit> getVpipLimits() const;
    bool isInVpipLimits(int64_t bigBlind) const;
    bool isGameTypeAllowedForVpip(int32_t gameType) const;

    // A value drawn from [value, value + spread], rounded half away from zero
    // and kept inside the signed 32-bit range.
    static int32_t jitterInterval(int32_t value, double spread, const RandomBetween& random);
    static uint32_t roundUpToAllowed(uint32_t wanted, const std::vector<uint32_t>& allowed);

    struct State;

private:
    const HttpEndpointGroup* findGroup(const hol::base::CStringUtf8& type) const;
    int32_t spreadInterval(const hol::base::CStringUtf8& name, int32_t value) const;

    mutable hol::base::system::CMutex m_mutex;
    std::unique_ptr<State> m_state;
    hol::base::CStringUtf8 m_lastSessionAuth;
    int32_t m_serverTimeOffset = 0;
    std::unique_ptr<CPrizeConfig> m_prizeConfig;
    std::unique_ptr<CLevelsConfig> m_levelsConfig;
    RandomBetween m_random;
};

} // namespace Zavez
