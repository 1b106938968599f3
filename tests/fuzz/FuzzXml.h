#pragma once

// What the fuzz targets reading configuration documents share.

#include "hol/base/Exception.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/xml/XmlElem.h"
#include "valuetext/ValueTextConverters.h"

#include <cstddef>
#include <tinyxml.h>

namespace fuzzxml
{

// The documents name enum values by their keys: fill the process-wide
// converters once.
inline void registerConvertersOnce()
{
    static const bool registered = []
    {
        Zavez::registerValueTextConverters();
        return true;
    }();
    (void)registered;
}

// Parses the bytes as a text from the server is parsed; false for anything
// that is no document with a root (text that is not UTF-8 included).
inline bool parse(TiXmlDocument& document, const char* bytes, size_t size)
{
    try
    {
        hol::base::xml::parseDocument(document, hol::base::CStringUtf8(bytes, size));
        return document.RootElement() != nullptr;
    }
    catch (const hol::base::EException&)
    {
        return false;
    }
}

} // namespace fuzzxml
