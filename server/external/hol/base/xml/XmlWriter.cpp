#include "hol/base/xml/XmlWriter.h"

#include "hol/base/Exception.h"

namespace hol::base::xml
{

CXmlWriter::CXmlWriter() : m_text(1024) {}

void CXmlWriter::setFormatting(bool pretty, char indentCharacter, uint64_t indentCount)
{
    m_pretty = pretty;
    m_indentCharacter = indentCharacter;
    m_indentCount = indentCount;
}

void CXmlWriter::reset()
{
    m_openElements.clear();
    m_tagClosed = true;
    m_headerWritten = false;
    m_rootWritten = false;
    m_textWritten = false;
    m_text.clear();
}

void CXmlWriter::indent(uint64_t levels)
{
    if (!m_pretty)
    {
        return;
    }
    const uint64_t count = levels * m_indentCount;
    for (uint64_t i = 0; i < count; ++i)
    {
        // A NUL indent character is written as backslash and zero, the
        // string's own rule for appending NUL.
        m_text += m_indentCharacter;
    }
}

void CXmlWriter::openLine()
{
    if (!m_tagClosed)
    {
        m_text.append(">");
        m_tagClosed = true;
        if (m_pretty)
        {
            m_text += CStringUtf8::lineFeed;
        }
    }
    else if (m_textWritten && m_pretty)
    {
        m_text += CStringUtf8::lineFeed;
    }
    indent(m_openElements.size());
}

void CXmlWriter::closeStartTag()
{
    if (!m_tagClosed)
    {
        m_text.append(">");
        m_tagClosed = true;
    }
}

void CXmlWriter::writeHeader()
{
    if (m_rootWritten)
    {
        throw EXmlException("CXmlWriter: header shold be written first");
    }
    if (m_headerWritten)
    {
        throw EXmlException("CXmlWriter: header already written");
    }
    m_text.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    if (m_pretty)
    {
        m_text += CStringUtf8::lineFeed;
    }
    m_headerWritten = true;
}

void CXmlWriter::writeStartElement(const CStringUtf8& name)
{
    if (m_openElements.empty() && m_rootWritten)
    {
        throw EXmlException("CXmlWriter: only one root tag allowed");
    }
    openLine();
    m_text.append("<");
    m_text += name;
    m_openElements.push_back(name);
    m_tagClosed = false;
    m_rootWritten = true;
    m_textWritten = false;
}

void CXmlWriter::writeAttribute(const CStringUtf8& name, const CStringUtf8& value)
{
    if (m_tagClosed)
    {
        throw EXmlException("CXmlWriter: current tag closed to write attributes");
    }
    m_text.append(" ");
    m_text += name;
    m_text.append("=\"");
    m_text.appendXmlEscaped(value);
    m_text.append("\"");
}

void CXmlWriter::writeText(const CStringUtf8& text)
{
    closeStartTag();
    m_text.appendXmlEscaped(text);
    m_textWritten = true;
}

void CXmlWriter::writeRaw(const CStringUtf8& text)
{
    closeStartTag();
    m_text += text;
    m_textWritten = true;
}

void CXmlWriter::writeCData(const CStringUtf8& text)
{
    if (text.find(CStringUtf8("]]>"), text.begin()) != text.end())
    {
        throw EXmlException("CXmlWriter: ']]>' is not allowed within CData");
    }
    closeStartTag();
    m_text.append("<![CDATA[");
    m_text += text;
    m_text.append("]]>");
    m_textWritten = true;
}

void CXmlWriter::writeComment(const CStringUtf8& text)
{
    // "--" would end the comment early and let the rest be read as markup.
    if (text.find(CStringUtf8("--"), text.begin()) != text.end())
    {
        throw EXmlException("CXmlWriter: '--' is not allowed within comment");
    }
    openLine();
    m_text.append("<!-- ");
    m_text += text;
    m_text.append(" -->");
    if (m_pretty)
    {
        m_text += CStringUtf8::lineFeed;
    }
    m_textWritten = false;
}

void CXmlWriter::writeEmptyLine()
{
    openLine();
    m_text += CStringUtf8::lineFeed;
    m_textWritten = false;
}

void CXmlWriter::writeEndElement()
{
    if (m_openElements.empty())
    {
        throw EXmlException("CXmlWriter: writeEndElement not match with wtiteStartElement");
    }
    if (!m_tagClosed)
    {
        m_text.append("/>");
        m_tagClosed = true;
    }
    else
    {
        if (!m_textWritten && m_pretty)
        {
            indent(m_openElements.size() - 1);
        }
        m_text.append("</");
        m_text += m_openElements.back();
        m_text.append(">");
    }
    m_openElements.pop_back();
    if (m_pretty && !m_openElements.empty())
    {
        m_text += CStringUtf8::lineFeed;
    }
    m_textWritten = false;
}

} // namespace hol::base::xml
