#include "hol/base/xml/XmlElem.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlParser.h"

#include <cstring>
#include <string>
#include <tinyxml.h>

namespace hol::base::xml
{

namespace
{

const TiXmlElement* findStep(const TiXmlElement* parent, const CStringUtf8& name,
                             const CStringUtf8& attribute, const CStringUtf8& value)
{
    for (const TiXmlElement* e = parent->FirstChildElement(name.c_str()); e != nullptr;
         e = e->NextSiblingElement(name.c_str()))
    {
        if (attribute.isEmpty())
        {
            return e;
        }
        const char* actual = e->Attribute(attribute.c_str());
        if (actual != nullptr && std::strcmp(actual, value.c_str()) == 0)
        {
            return e;
        }
    }
    return nullptr;
}

const TiXmlElement* lookupStep(const TiXmlElement* parent, const CStringUtf8& step)
{
    CStringUtf8 name;
    CStringUtf8 attribute;
    CStringUtf8 value;
    CXmlParser::path(step, step.begin(), name, attribute, value);
    return findStep(parent, name, attribute, value);
}

const TiXmlElement* lookupPath(const TiXmlElement* start, const CStringUtf8& path)
{
    const TiXmlElement* current = start;
    const char* position = path.begin();
    const char* const end = path.end();
    CStringUtf8 name;
    CStringUtf8 attribute;
    CStringUtf8 value;
    while (position != end)
    {
        if (*position != '/')
        {
            CStringUtf8 message("CXmlParser::path: // expected in '");
            message += path;
            message.append("'");
            throw EXmlPathError(message);
        }
        ++position;
        if (position == end)
        {
            break;
        }
        position = CXmlParser::path(path, position, name, attribute, value);
        current = findStep(current, name, attribute, value);
        if (current == nullptr)
        {
            return nullptr;
        }
    }
    return current;
}

// The step of one node in a path text.
CStringUtf8 stepOf(const TiXmlNode* node)
{
    CStringUtf8 step(node->Value());
    const TiXmlElement* element = node->ToElement();
    const TiXmlNode* parent = node->Parent();
    if (element == nullptr || parent == nullptr)
    {
        return step;
    }
    int position = 0;
    int count = 0;
    for (const TiXmlElement* sibling = parent->FirstChildElement(node->Value()); sibling != nullptr;
         sibling = sibling->NextSiblingElement(node->Value()))
    {
        ++count;
        if (sibling == element)
        {
            position = count;
        }
    }
    if (count > 1)
    {
        step.append("[");
        step += CStringUtf8::fromInt32(position, 10);
        step.append("/");
        step += CStringUtf8::fromInt32(count, 10);
        step.append("]");
    }
    return step;
}

[[noreturn]] void throwChildNotFound(const CStringUtf8& what, const CXmlElem& where)
{
    CStringUtf8 message("CXmlElem: Child node ");
    message += what;
    message.append(" not found in ");
    message += where.fullPath();
    throw EElementNotFound(message);
}

const TiXmlAttribute* checked(const TiXmlAttribute* attribute)
{
    if (attribute == nullptr)
    {
        throw EXmlNullNode();
    }
    return attribute;
}

} // namespace

CStringUtf8 CXmlAttribute::name() const
{
    return CStringUtf8(checked(m_attribute)->Name());
}

CStringUtf8 CXmlAttribute::value() const
{
    return CStringUtf8(checked(m_attribute)->Value());
}

bool CXmlAttribute::asBool() const
{
    return value() == CStringUtf8("true");
}

int32_t CXmlAttribute::toInt() const
{
    return value().toInt32(10);
}

uint32_t CXmlAttribute::toUInt() const
{
    return value().toUInt32(10);
}

double CXmlAttribute::toDouble() const
{
    return value().toDouble();
}

CXmlAttribute CXmlAttribute::next() const
{
    return CXmlAttribute(checked(m_attribute)->Next());
}

const TiXmlElement* CXmlElem::element() const
{
    if (m_element == nullptr)
    {
        throw EXmlNullNode();
    }
    return m_element;
}

CStringUtf8 CXmlElem::name() const
{
    return CStringUtf8(element()->Value());
}

CStringUtf8 CXmlElem::text() const
{
    const char* text = element()->GetText();
    return text != nullptr ? CStringUtf8(text) : CStringUtf8();
}

CXmlElem CXmlElem::child(const CStringUtf8& step) const
{
    const CXmlElem found = findChild(step);
    if (found.isNull())
    {
        throwChildNotFound(step, *this);
    }
    return found;
}

CXmlElem CXmlElem::findChild(const CStringUtf8& step) const
{
    return CXmlElem(lookupStep(element(), step));
}

bool CXmlElem::hasChild(const CStringUtf8& step) const
{
    return !findChild(step).isNull();
}

CXmlElem CXmlElem::childWithAttribute(const CStringUtf8& name, const CStringUtf8& attribute,
                                      const CStringUtf8& value) const
{
    const CXmlElem found = findChildWithAttribute(name, attribute, value);
    if (found.isNull())
    {
        CStringUtf8 what(name);
        what.append("[");
        what += attribute;
        what.append("='");
        what += value;
        what.append("']");
        throwChildNotFound(what, *this);
    }
    return found;
}

CXmlElem CXmlElem::findChildWithAttribute(const CStringUtf8& name, const CStringUtf8& attribute,
                                          const CStringUtf8& value) const
{
    const TiXmlElement* parent = element();
    for (const TiXmlElement* e = parent->FirstChildElement(name.c_str()); e != nullptr;
         e = e->NextSiblingElement(name.c_str()))
    {
        const char* actual = e->Attribute(attribute.c_str());
        if (actual != nullptr && std::strcmp(actual, value.c_str()) == 0)
        {
            return CXmlElem(e);
        }
    }
    return CXmlElem();
}

bool CXmlElem::hasChildWithAttribute(const CStringUtf8& name, const CStringUtf8& attribute,
                                     const CStringUtf8& value) const
{
    return !findChildWithAttribute(name, attribute, value).isNull();
}

CXmlElem CXmlElem::childByPath(const CStringUtf8& path) const
{
    const CXmlElem found = findChildByPath(path);
    if (found.isNull())
    {
        throwChildNotFound(path, *this);
    }
    return found;
}

CXmlElem CXmlElem::findChildByPath(const CStringUtf8& path) const
{
    return CXmlElem(lookupPath(element(), path));
}

bool CXmlElem::hasChildByPath(const CStringUtf8& path) const
{
    return !findChildByPath(path).isNull();
}

void CXmlElem::children(const CStringUtf8& name, std::vector<CXmlElem>& result) const
{
    const TiXmlElement* parent = element();
    result.clear();
    for (const TiXmlElement* e = parent->FirstChildElement(name.c_str()); e != nullptr;
         e = e->NextSiblingElement(name.c_str()))
    {
        result.push_back(CXmlElem(e));
    }
}

CXmlAttribute CXmlElem::attribute(const CStringUtf8& name) const
{
    for (const TiXmlAttribute* a = element()->FirstAttribute(); a != nullptr; a = a->Next())
    {
        if (std::strcmp(a->Name(), name.c_str()) == 0)
        {
            return CXmlAttribute(a);
        }
    }
    CStringUtf8 message("CXmlElem: Attribute ");
    message += name;
    message.append(" not found in ");
    message += fullPath();
    throw EAttributeNotFound(message);
}

bool CXmlElem::hasAttribute(const CStringUtf8& name) const
{
    return element()->Attribute(name.c_str()) != nullptr;
}

CXmlAttribute CXmlElem::firstAttribute() const
{
    return CXmlAttribute(element()->FirstAttribute());
}

CXmlElem CXmlElem::firstChildElement() const
{
    return CXmlElem(element()->FirstChildElement());
}

CXmlElem CXmlElem::nextSiblingElement() const
{
    return CXmlElem(element()->NextSiblingElement());
}

CStringUtf8 CXmlElem::fullPath() const
{
    std::vector<CStringUtf8> steps;
    for (const TiXmlNode* node = element(); node != nullptr; node = node->Parent())
    {
        steps.push_back(stepOf(node));
    }
    CStringUtf8 path;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    {
        if (it != steps.rbegin())
        {
            path.append("/");
        }
        path += *it;
    }
    return path;
}

void checkDocument(const TiXmlDocument& document)
{
    if (document.Error())
    {
        CStringUtf8 message(document.ErrorDesc());
        message.append(" at row ");
        message += CStringUtf8::fromInt32(document.ErrorRow(), 10);
        message.append(" col ");
        message += CStringUtf8::fromInt32(document.ErrorCol(), 10);
        throw EXmlException(message);
    }
    if (document.RootElement() == nullptr)
    {
        throw EXmlNullNode();
    }
}

void parseDocument(TiXmlDocument& document, const CStringUtf8& text)
{
    // TinyXML steps over a whole sequence at a time; the spare NUL bytes stop
    // it even where a sequence were cut short.
    constexpr size_t Spare = 8;
    std::string padded(text.begin(), text.byteSize());
    padded.append(Spare, '\0');
    document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    checkDocument(document);
}

double attributeAsDouble(const CXmlAttribute& attribute)
{
    return attribute.value().toDouble();
}

bool hasNoControlCharacters(const CStringUtf8& text)
{
    for (const char* p = text.begin(); p != text.end(); ++p)
    {
        if (static_cast<unsigned char>(*p) < 0x20)
        {
            return false;
        }
    }
    return true;
}

} // namespace hol::base::xml
