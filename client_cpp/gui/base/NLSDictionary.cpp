#include "gui/base/NLSDictionary.h"

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace Zavez::gui
{

CNLSDictionary& CNLSDictionary::instance()
{
    // Never destroyed: the data model's thread may still translate while
    // static objects are destroyed at exit.
    static CNLSDictionary* const s_dictionary = new CNLSDictionary;
    return *s_dictionary;
}

CStringUtf8 CNLSDictionary::getText(const CStringUtf8& key) const
{
    CMutexLocker lock(m_mutex);
    return m_bundle.findString(key, m_prefix);
}

bool CNLSDictionary::contains(const CStringUtf8& key) const
{
    CMutexLocker lock(m_mutex);
    return m_bundle.containsKey(key, m_prefix);
}

CStringUtf8 CNLSDictionary::getPrefix() const
{
    CMutexLocker lock(m_mutex);
    return m_prefix;
}

void CNLSDictionary::setPrefix(const CStringUtf8& tag)
{
    CMutexLocker lock(m_mutex);
    m_prefix = tag;
    m_revision.fetch_add(1, std::memory_order_acq_rel);
}

bool CNLSDictionary::hasText(const CStringUtf8& key)
{
    return instance().contains(key);
}

CStringUtf8 CNLSDictionary::translate(const CStringUtf8& key)
{
    return instance().getText(key);
}

} // namespace Zavez::gui
