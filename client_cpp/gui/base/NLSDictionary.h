#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "valuetext/StringBundle.h"

#include <atomic>
#include <cstdint>

namespace Zavez::gui
{

// Translated strings: one string bundle and the language tag whose texts are
// tried first ("key.tag", then "key"). The process-wide dictionary holds the
// program's own strings; every skins manager holds one with its skin's.
// The data model's thread reads the process-wide one too, so every operation
// holds the recursive mutex and hands out copies.
class CNLSDictionary
{
public:
    CNLSDictionary() = default;
    CNLSDictionary(const CNLSDictionary&) = delete;
    CNLSDictionary& operator=(const CNLSDictionary&) = delete;

    // The process-wide dictionary.
    static CNLSDictionary& instance();

    // The text of "key.tag" when the tag is set and present, else of the key,
    // else the key itself.
    hol::base::CStringUtf8 getText(const hol::base::CStringUtf8& key) const;
    // True when "key.tag" or the key is present.
    bool contains(const hol::base::CStringUtf8& key) const;
    hol::base::CStringUtf8 getPrefix() const;
    void setPrefix(const hol::base::CStringUtf8& tag);

    // contains() and getText() of the process-wide dictionary.
    static bool hasText(const hol::base::CStringUtf8& key);
    static hol::base::CStringUtf8 translate(const hol::base::CStringUtf8& key);

    // Whoever fills the dictionary holds the mutex (a CMutexLocker) while it
    // touches the bundle; the bundle must not be reached without it.
    hol::base::system::CMutex& mutex() const { return m_mutex; }
    // Reached only to change the bundle: every call counts as a change.
    CStringBundle& bundle()
    {
        m_revision.fetch_add(1, std::memory_order_acq_rel);
        return m_bundle;
    }

    // Grows whenever a text may change (a language tag set, the bundle
    // reached to be changed).
    uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }

private:
    std::atomic<uint64_t> m_revision{0};
    mutable hol::base::system::CMutex m_mutex;
    hol::base::CStringUtf8 m_prefix;
    CStringBundle m_bundle;
};

} // namespace Zavez::gui
