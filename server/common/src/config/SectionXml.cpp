#include "config/SectionXml.h"
#include "config/OperationFailedException.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlWriter.h"
#include "valuetext/ValueTextConverter.h"

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

OperationFailedException::OperationFailedException(const CStringUtf8& message, int32_t code)
    : hol::base::EException(message), m_code(code)
{
}

namespace sectionxml
{

void requireElement(const CXmlElem& element)
{
    if (element.isNull())
    {
        throw hol::base::xml::EXmlNullNode();
    }
}

int32_t enumValue(const CXmlElem& element, const char* name, const CValueTextConverter& converter)
{
    return converter.getItemByKey(element.attribute(name).value()).value;
}

CStringUtf8 enumKey(const CValueTextConverter& converter, int32_t value)
{
    return converter.getItem(value).key;
}

int64_t int64Value(const CXmlElem& element, const char* name)
{
    return element.attribute(name).value().toInt64(10);
}

uint32_t uint32Value(const CXmlElem& element, const char* name)
{
    return element.attribute(name).toUInt();
}

double doubleValue(const CXmlElem& element, const char* name)
{
    return element.attribute(name).toDouble();
}

bool boolValue(const CXmlElem& element, const char* name)
{
    return element.attribute(name).asBool();
}

bool optionalBool(const CXmlElem& element, const char* name)
{
    return element.hasAttribute(name) && element.attribute(name).asBool();
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

void forEachChild(const CXmlElem& element, const std::function<void(const CXmlElem&)>& visit)
{
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        visit(child);
    }
}

void forEachChild(const CXmlElem& element, const char* name,
                  const std::function<void(const CXmlElem&)>& visit)
{
    const CStringUtf8 wanted(name);
    forEachChild(element,
                 [&](const CXmlElem& child)
                 {
                     if (child.name() == wanted)
                     {
                         visit(child);
                     }
                 });
}

void writeElement(CXmlWriter& writer, const char* root, const std::function<void(CXmlWriter&)>& content)
{
    writer.writeStartElement(root);
    content(writer);
    writer.writeEndElement();
}

CStringUtf8 elementText(const char* root, const std::function<void(CXmlWriter&)>& content)
{
    CXmlWriter writer;
    writer.setFormatting(true, ' ', 2);
    writeElement(writer, root, content);
    return writer.text();
}

} // namespace sectionxml
} // namespace Zavez
