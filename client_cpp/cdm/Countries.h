#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "wire/CountryInfo.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zavez::cdm
{

// The room's country list as the lobby sends it, looked up by id, by ISO
// code or by name (both without regard to ASCII letter case). Replaced as a
// whole by each list; every query answers a copy taken under the cache's
// mutex, and a country that is not cached answers the default record.
class CCountries
{
public:
    // The code shown for a country the client does not know.
    static const hol::base::CStringUtf8 unknownCode;

    // A country without a name is left out; one without an ISO code is found
    // by id only. A later record with the same id or key wins.
    void setCountries(const std::vector<CCountryInfo>& countries);

    bool isEmpty() const;
    std::vector<CCountryInfo> getCountries() const; // ascending id order
    CCountryInfo getCountryInfo(uint32_t id) const;
    CCountryInfo getCountryInfoByCode(const hol::base::CStringUtf8& code) const;
    CCountryInfo getCountryInfoByName(const hol::base::CStringUtf8& name) const;
    // Whether country a sorts before country b: id 0 first, then ids that are
    // not cached in ascending order, then the cached countries by name.
    bool compareByName(uint32_t a, uint32_t b) const;

private:
    CCountryInfo findById(uint32_t id) const;
    CCountryInfo findByKey(const std::map<hol::base::CStringUtf8, uint32_t>& index,
                           const hol::base::CStringUtf8& text) const;

    mutable hol::base::system::CMutex m_mutex;
    std::map<uint32_t, CCountryInfo> m_byId;
    std::map<hol::base::CStringUtf8, uint32_t> m_byCode; // keys in ASCII upper case
    std::map<hol::base::CStringUtf8, uint32_t> m_byName; // keys in ASCII upper case
};

} // namespace Zavez::cdm
