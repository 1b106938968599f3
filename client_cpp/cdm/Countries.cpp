#include "cdm/Countries.h"

#include <cstring>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

const CStringUtf8 CCountries::unknownCode("??");

void CCountries::setCountries(const std::vector<CCountryInfo>& countries)
{
    CMutexLocker lock(m_mutex);
    m_byId.clear();
    m_byCode.clear();
    m_byName.clear();
    for (const CCountryInfo& country : countries)
    {
        if (country.name.isEmpty())
        {
            continue;
        }
        if (!country.isoCode.isEmpty())
        {
            m_byCode[country.isoCode.toUpper()] = country.id;
            m_byName[country.name.toUpper()] = country.id;
        }
        m_byId[country.id] = country;
    }
}

bool CCountries::isEmpty() const
{
    CMutexLocker lock(m_mutex);
    return m_byId.empty();
}

std::vector<CCountryInfo> CCountries::getCountries() const
{
    CMutexLocker lock(m_mutex);
    std::vector<CCountryInfo> countries;
    countries.reserve(m_byId.size());
    for (const auto& entry : m_byId)
    {
        countries.push_back(entry.second);
    }
    return countries;
}

CCountryInfo CCountries::findById(uint32_t id) const
{
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? CCountryInfo() : found->second;
}

CCountryInfo CCountries::findByKey(const std::map<CStringUtf8, uint32_t>& index,
                                   const CStringUtf8& text) const
{
    CMutexLocker lock(m_mutex);
    const auto found = index.find(text.toUpper());
    return found == index.end() ? CCountryInfo() : findById(found->second);
}

CCountryInfo CCountries::getCountryInfo(uint32_t id) const
{
    CMutexLocker lock(m_mutex);
    return findById(id);
}

CCountryInfo CCountries::getCountryInfoByCode(const CStringUtf8& code) const
{
    return findByKey(m_byCode, code);
}

CCountryInfo CCountries::getCountryInfoByName(const CStringUtf8& name) const
{
    return findByKey(m_byName, name);
}

bool CCountries::compareByName(uint32_t a, uint32_t b) const
{
    if (a == b)
    {
        return false;
    }
    if (a == 0)
    {
        return true;
    }
    if (b == 0)
    {
        return false;
    }
    CMutexLocker lock(m_mutex);
    const auto first = m_byId.find(a);
    const auto second = m_byId.find(b);
    if (first == m_byId.end())
    {
        return second != m_byId.end() || a < b;
    }
    if (second == m_byId.end())
    {
        return false;
    }
    return std::strcmp(first->second.name.c_str(), second->second.name.c_str()) < 0;
}

} // namespace Zavez::cdm
