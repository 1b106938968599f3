#pragma once

#include "hol/base/StringUtf8.h"

#include <vector>

// TinyXML stays out of this widely included header: the handles only hold
// pointers to its nodes.
class TiXmlAttribute;
class TiXmlDocument;
class TiXmlElement;

namespace hol::base::xml
{

// A nullable handle of one attribute. The document owns the attribute.
class CXmlAttribute
{
public:
    CXmlAttribute() = default;
    explicit CXmlAttribute(const TiXmlAttribute* attribute) : m_attribute(attribute) {}

    bool isNull() const { return m_attribute == nullptr; }
    const TiXmlAttribute* handle() const { return m_attribute; }

    // Every conversion of an empty handle throws EXmlNullNode.
    CStringUtf8 name() const;
    CStringUtf8 value() const;
    // True exactly for the text "true".
    bool asBool() const;
    int32_t toInt() const;
    uint32_t toUInt() const;
    double toDouble() const;
    // The element's next attribute in document order; null after the last.
    CXmlAttribute next() const;

private:
    const TiXmlAttribute* m_attribute = nullptr;
};

// A nullable handle of one element, passed by value. The document owns the
// tree; a handle is valid while its document lives.
//
// A step is a name with an optional condition "[attribute=value]" (the value
// may stand in double quotes); a path is a sequence of steps each preceded
// by "/". Every operation on an empty handle throws EXmlNullNode.
class CXmlElem
{
public:
    CXmlElem() = default;
    explicit CXmlElem(const TiXmlElement* element) : m_element(element) {}

    bool isNull() const { return m_element == nullptr; }
    const TiXmlElement* handle() const { return m_element; }

    CStringUtf8 name() const;
    // The element's character data; empty when it has none.
    CStringUtf8 text() const;

    // First child element matching the step; EElementNotFound when missing.
    CXmlElem child(const CStringUtf8& step) const;
    CXmlElem findChild(const CStringUtf8& step) const;
    bool hasChild(const CStringUtf8& step) const;

    CXmlElem childWithAttribute(const CStringUtf8& name, const CStringUtf8& attribute,
                                const CStringUtf8& value) const;
    CXmlElem findChildWithAttribute(const CStringUtf8& name, const CStringUtf8& attribute,
                                    const CStringUtf8& value) const;
    bool hasChildWithAttribute(const CStringUtf8& name, const CStringUtf8& attribute,
                               const CStringUtf8& value) const;

    // The element reached step by step; the empty path is the element itself.
    CXmlElem childByPath(const CStringUtf8& path) const;
    CXmlElem findChildByPath(const CStringUtf8& path) const;
    bool hasChildByPath(const CStringUtf8& path) const;

    // Replaces the vector's content with every child element of that name.
    void children(const CStringUtf8& name, std::vector<CXmlElem>& result) const;

    // EAttributeNotFound when missing.
    CXmlAttribute attribute(const CStringUtf8& name) const;
    bool hasAttribute(const CStringUtf8& name) const;
    CXmlAttribute firstAttribute() const;

    CXmlElem firstChildElement() const;
    CXmlElem nextSiblingElement() const;

    // The steps from the document down to this element, joined by "/"; a
    // step reads name[position/count] when the parent has several children
    // of that name.
    CStringUtf8 fullPath() const;

private:
    const TiXmlElement* element() const;

    const TiXmlElement* m_element = nullptr;
};

// After parsing: EXmlException with TinyXML's description and position when
// the parse failed, EXmlNullNode when there is no root element.
void checkDocument(const TiXmlDocument& document);

// Parses the text into the document as UTF-8, then checkDocument. The way to
// parse text from files and peers: TinyXML reads past the end of a text that
// ends inside a multi-byte sequence, which a CStringUtf8 never does (its
// bytes were checked when it was made), and the text is handed over with
// spare NUL bytes behind it besides.
void parseDocument(TiXmlDocument& document, const CStringUtf8& text);

// True when no character of the text is below U+0020.
bool hasNoControlCharacters(const CStringUtf8& text);

// The attribute's value as a double; a null attribute throws EXmlNullNode.
double attributeAsDouble(const CXmlAttribute& attribute);

} // namespace hol::base::xml
