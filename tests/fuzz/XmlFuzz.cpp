// Input: a path text, a NUL byte, then an XML document. The document is
// parsed the system's way (as a checked UTF-8 text), walked by the path and
// element by element, and written again through the writer; the rewritten
// text must parse back.
#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <tinyxml.h>

using hol::base::CStringUtf8;
using namespace hol::base::xml;

namespace
{

void rewrite(CXmlWriter& writer, const CXmlElem& element)
{
    writer.writeStartElement(element.name());
    for (CXmlAttribute a = element.firstAttribute(); !a.isNull(); a = a.next())
    {
        writer.writeAttribute(a.name(), a.value());
    }
    writer.writeText(element.text());
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        child.fullPath();
        rewrite(writer, child);
    }
    writer.writeEndElement();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string path = split == std::string::npos ? std::string() : input.substr(0, split);
    const std::string text = split == std::string::npos ? input : input.substr(split + 1);

    TiXmlDocument document;
    try
    {
        parseDocument(document, CStringUtf8(text.data(), text.size()));
    }
    catch (const hol::base::EException&)
    {
        return 0;
    }
    const CXmlElem root(document.RootElement());
    if (CStringUtf8::isValidUtf8(path.c_str()))
    {
        const CStringUtf8 pathText(path.c_str());
        try
        {
            root.findChildByPath(pathText);
            root.hasChild(pathText);
        }
        catch (const EXmlPathError&)
        {
        }
    }

    CXmlWriter writer;
    try
    {
        rewrite(writer, root);
    }
    catch (const hol::base::EEncodingException&)
    {
        // TinyXML passes bytes that are not UTF-8 through; the handles refuse them.
        return 0;
    }
    TiXmlDocument again;
    parseDocument(again, writer.text());
    return 0;
}
