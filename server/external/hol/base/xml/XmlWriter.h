#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace hol::base::xml
{

// A streaming XML writer into one string. Misuse throws EXmlException and
// keeps what was written before.
class CXmlWriter
{
public:
    CXmlWriter();

    // The system uses (true, ' ', 2) for configuration files and
    // (true, '\t', 1) for player notes.
    void setFormatting(bool pretty, char indentCharacter, uint64_t indentCount);
    // Forgets the open elements and the flags and empties the text; the
    // formatting stays.
    void reset();

    void writeHeader();
    void writeStartElement(const CStringUtf8& name);
    void writeAttribute(const CStringUtf8& name, const CStringUtf8& value);
    void writeText(const CStringUtf8& text);
    void writeRaw(const CStringUtf8& text);
    void writeCData(const CStringUtf8& text);
    void writeComment(const CStringUtf8& text);
    void writeEmptyLine();
    void writeEndElement();
    void indent(uint64_t levels);

    const CStringUtf8& text() const { return m_text; }

private:
    void openLine();
    void closeStartTag();

    std::vector<CStringUtf8> m_openElements;
    bool m_tagClosed = true;
    bool m_headerWritten = false;
    bool m_rootWritten = false;
    bool m_textWritten = false;
    CStringUtf8 m_text;
    bool m_pretty = true;
    char m_indentCharacter = ' ';
    uint64_t m_indentCount = 2;
};

} // namespace hol::base::xml
