#pragma once

// Helpers shared by the XML sections of the client configuration: enumerated
// attributes through the process-wide value-text converters, number and
// boolean texts, and the standalone text of one section.

#include "hol/base/StringUtf8.h"
#include "hol/base/xml/XmlElem.h"

#include <cstdint>
#include <functional>

namespace hol::base::xml
{
class CXmlWriter;
}

namespace Zavez
{

class CValueTextConverter;

namespace sectionxml
{

// EXmlNullNode for a null handle: sections check this before anything else.
void requireElement(const hol::base::xml::CXmlElem& element);

// The converter's value of the attribute's key; 0 for a key it lacks.
// EAttributeNotFound when the attribute is missing.
int32_t enumValue(const hol::base::xml::CXmlElem& element, const char* name,
                  const CValueTextConverter& converter);
// The key of the value's item ("default" for a value the converter lacks).
hol::base::CStringUtf8 enumKey(const CValueTextConverter& converter, int32_t value);

int64_t int64Value(const hol::base::xml::CXmlElem& element, const char* name);
uint32_t uint32Value(const hol::base::xml::CXmlElem& element, const char* name);
double doubleValue(const hol::base::xml::CXmlElem& element, const char* name);
// True exactly for the text "true"; a missing attribute throws.
bool boolValue(const hol::base::xml::CXmlElem& element, const char* name);
// The same, false when the attribute is absent.
bool optionalBool(const hol::base::xml::CXmlElem& element, const char* name);

const char* boolText(bool value);

// Calls the function with each child element in document order, or with
// each child element of that name.
void forEachChild(const hol::base::xml::CXmlElem& element,
                  const std::function<void(const hol::base::xml::CXmlElem&)>& visit);
void forEachChild(const hol::base::xml::CXmlElem& element, const char* name,
                  const std::function<void(const hol::base::xml::CXmlElem&)>& visit);

// Writes the section inside its own element.
void writeElement(hol::base::xml::CXmlWriter& writer, const char* root,
                  const std::function<void(hol::base::xml::CXmlWriter&)>& content);
// The section as standalone text: pretty printed with two blanks per level,
// no XML declaration.
hol::base::CStringUtf8 elementText(const char* root,
                                   const std::function<void(hol::base::xml::CXmlWriter&)>& content);

} // namespace sectionxml
} // namespace Zavez
