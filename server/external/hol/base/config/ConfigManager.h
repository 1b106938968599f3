#pragma once

#include "hol/base/NoCopy.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"
#include "hol/base/xml/XmlElem.h"

#include <vector>

namespace hol::base::xml
{
class CXmlWriter;
}

namespace hol::base::config
{

// Binds configurable objects (not owned) to element paths below the root of
// one configuration document, configures them from a parsed document and
// writes them back as one document. Used by one thread at a time.
class CConfigManager : private NoCopy
{
public:
    // The path is not examined here.
    void addItem(const CStringUtf8& name, const CStringUtf8& path, IConfigurable* object, bool reconfigurable,
                 bool mandatory);
    // Removes the first item of that object.
    void removeItem(IConfigurable* object);

    // Configures every item in order; an item that fails ends the run and
    // its exception reaches the caller (after an ERROR line and an error
    // report). A missing optional element leaves its object unchanged.
    void configure(const xml::CXmlElem root);
    // The same for the reconfigurable items only.
    void reconfigure(const xml::CXmlElem root);

    // Writes the declaration and a "config" element holding every item at its
    // path. Paths must start with "/" and hold plain names only.
    void save(xml::CXmlWriter& writer);
    void saveToFile(const CStringUtf8& path);

private:
    struct SItem
    {
        CStringUtf8 name;
        CStringUtf8 path;
        IConfigurable* object;
        bool reconfigurable;
        bool mandatory;
    };

    void configureItem(const xml::CXmlElem root, const SItem& item);

    std::vector<SItem> m_items;
};

} // namespace hol::base::config

namespace hol::base::system
{

// Reads a whole file as UTF-8 text (up to its first NUL byte). The file
// layer's EOSError when it cannot be read, the string's UTF-8 error for
// invalid content.
CStringUtf8 loadFileToString(const CStringUtf8& path);

} // namespace hol::base::system
