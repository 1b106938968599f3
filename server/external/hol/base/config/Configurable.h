#pragma once

#include "hol/base/NoCopy.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/xml/XmlElem.h"

namespace hol::base::xml
{
class CXmlWriter;
} // namespace hol::base::xml

namespace hol::base::config
{

// An object configured from its own XML element (logging, appenders,
// configuration records). The configuration manager binds it to a path.
class IConfigurable
{
public:
    virtual ~IConfigurable() = default;

    // Takes the settings from the object's element.
    virtual void configure(const xml::CXmlElem element) = 0;
    // Returns to the built-in settings.
    virtual void setDefaults() = 0;
    // Writes the settings; the caller has opened the object's element.
    virtual void save(xml::CXmlWriter& writer) = 0;
};

// A library subsystem that needs process-wide set-up, started and stopped
// in order by the library initialiser.
class IInitializable : private NoCopy
{
public:
    explicit IInitializable(const CStringUtf8& name) : m_name(name) {}
    virtual ~IInitializable() = default;

    virtual void init() = 0;
    virtual void shutdown() = 0;

    const CStringUtf8& name() const { return m_name; }

private:
    CStringUtf8 m_name;
};

} // namespace hol::base::config
