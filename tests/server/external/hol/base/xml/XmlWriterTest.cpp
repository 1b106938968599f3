#include "hol/base/xml/XmlWriter.h"
#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tinyxml.h>

using hol::base::CStringUtf8;
using namespace hol::base::xml;

namespace
{

// A small document written the same way in every formatting.
void writeSample(CXmlWriter& w)
{
    w.writeHeader();
    w.writeStartElement("config");
    w.writeStartElement("logging");
    w.writeAttribute("level", "info");
    w.writeStartElement("appender");
    w.writeAttribute("name", "main");
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement("text");
    w.writeText("a&b");
    w.writeEndElement();
    w.writeStartElement("empty");
    w.writeEndElement();
    w.writeEndElement();
}

TEST(XmlWriterTest, FormattingsGiveTheseBytes)
{
    const struct
    {
        bool pretty;
        char indent;
        uint64_t count;
        const char* expected;
    } cases[] = {
        {true, ' ', 2,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<config>\n"
         "  <logging level=\"info\">\n"
         "    <appender name=\"main\"/>\n"
         "  </logging>\n"
         "  <text>a&amp;b</text>\n"
         "  <empty/>\n"
         "</config>"},
        {true, '\t', 1,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<config>\n"
         "\t<logging level=\"info\">\n"
         "\t\t<appender name=\"main\"/>\n"
         "\t</logging>\n"
         "\t<text>a&amp;b</text>\n"
         "\t<empty/>\n"
         "</config>"},
        {false, ' ', 2,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<config><logging level=\"info\"><appender name=\"main\"/></logging>"
         "<text>a&amp;b</text><empty/></config>"},
        {true, '\0', 1,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<config>\n"
         "\\0<logging level=\"info\">\n"
         "\\0\\0<appender name=\"main\"/>\n"
         "\\0</logging>\n"
         "\\0<text>a&amp;b</text>\n"
         "\\0<empty/>\n"
         "</config>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expected);
        CXmlWriter w;
        w.setFormatting(c.pretty, c.indent, c.count);
        writeSample(w);
        EXPECT_EQ(std::string(w.text().c_str()), c.expected);
    }
}

TEST(XmlWriterTest, EscapesAttributeValuesAndText)
{
    CXmlWriter w;
    w.writeStartElement("a");
    w.writeAttribute("v", "\"&<>\n\r'");
    w.writeText("<&>\"\n\r'");
    w.writeEndElement();
    EXPECT_EQ(std::string(w.text().c_str()),
              "<a v=\"&quot;&amp;&lt;&gt;&#10;&#13;'\">&lt;&amp;&gt;&quot;&#10;&#13;'</a>");
}

TEST(XmlWriterTest, CommentsCDataRawAndEmptyLines)
{
    CXmlWriter w;
    w.writeStartElement("notes");
    w.writeComment("first");
    w.writeStartElement("note");
    w.writeCData("a < b ]] >");
    w.writeEndElement();
    w.writeEmptyLine();
    w.writeStartElement("raw");
    w.writeRaw("<b>&amp;</b>");
    w.writeEndElement();
    w.writeEndElement();
    EXPECT_EQ(std::string(w.text().c_str()), "<notes>\n"
                                             "  <!-- first -->\n"
                                             "  <note><![CDATA[a < b ]] >]]></note>\n"
                                             "  \n"
                                             "  <raw><b>&amp;</b></raw>\n"
                                             "</notes>");

    CXmlWriter flat;
    flat.setFormatting(false, ' ', 2);
    flat.writeStartElement("a");
    flat.writeComment("c");
    flat.writeEmptyLine();
    flat.writeStartElement("b");
    flat.writeEndElement();
    flat.writeEndElement();
    EXPECT_EQ(std::string(flat.text().c_str()), "<a><!-- c -->\n<b/></a>");
}

TEST(XmlWriterTest, MisuseIsRefusedAndKeepsTheOutput)
{
    using Step = std::function<void(CXmlWriter&)>;
    const struct
    {
        Step before;
        Step misuse;
        const char* error;
        const char* kept;
    } cases[] = {
        {[](CXmlWriter& w) { w.writeHeader(); }, [](CXmlWriter& w) { w.writeHeader(); },
         "CXmlWriter: header already written", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"},
        {[](CXmlWriter& w) { w.writeStartElement("r"); }, [](CXmlWriter& w) { w.writeHeader(); },
         "CXmlWriter: header shold be written first", "<r"},
        {[](CXmlWriter& w)
         {
             w.writeStartElement("r");
             w.writeEndElement();
         },
         [](CXmlWriter& w) { w.writeStartElement("s"); }, "CXmlWriter: only one root tag allowed", "<r/>"},
        {[](CXmlWriter&) {}, [](CXmlWriter& w) { w.writeEndElement(); },
         "CXmlWriter: writeEndElement not match with wtiteStartElement", ""},
        {[](CXmlWriter& w)
         {
             w.writeStartElement("r");
             w.writeText("t");
         },
         [](CXmlWriter& w) { w.writeAttribute("a", "1"); },
         "CXmlWriter: current tag closed to write attributes", "<r>t"},
        {[](CXmlWriter& w) { w.writeStartElement("r"); }, [](CXmlWriter& w) { w.writeCData("x]]>y"); },
         "CXmlWriter: ']]>' is not allowed within CData", "<r"},
        {[](CXmlWriter& w) { w.writeStartElement("r"); }, [](CXmlWriter& w) { w.writeCData("]]]>"); },
         "CXmlWriter: ']]>' is not allowed within CData", "<r"},
        {[](CXmlWriter& w) { w.writeStartElement("r"); }, [](CXmlWriter& w) { w.writeComment("a -- b"); },
         "CXmlWriter: '--' is not allowed within comment", "<r"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.error);
        CXmlWriter w;
        c.before(w);
        try
        {
            c.misuse(w);
            ADD_FAILURE() << "nothing thrown";
        }
        catch (const EXmlException& e)
        {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(std::string(w.text().c_str()), c.kept);
    }
}

TEST(XmlWriterTest, ResetKeepsTheFormatting)
{
    CXmlWriter w;
    w.setFormatting(true, '\t', 1);
    w.writeHeader();
    w.writeStartElement("a");
    w.reset();
    EXPECT_TRUE(w.text().isEmpty());
    w.writeHeader();
    w.writeStartElement("a");
    w.writeStartElement("b");
    w.writeEndElement();
    w.writeEndElement();
    EXPECT_EQ(std::string(w.text().c_str()), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n\t<b/>\n</a>");
}

// The model a round trip compares: names, attributes, text, children.
struct SNode
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<SNode> children;
};

void write(CXmlWriter& w, const SNode& node)
{
    w.writeStartElement(node.name.c_str());
    for (const auto& a : node.attributes)
    {
        w.writeAttribute(a.first.c_str(), a.second.c_str());
    }
    if (!node.text.empty())
    {
        w.writeText(node.text.c_str());
    }
    for (const SNode& child : node.children)
    {
        write(w, child);
    }
    w.writeEndElement();
}

void expectSame(const SNode& expected, const CXmlElem& actual)
{
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(std::string(actual.name().c_str()), expected.name);
    for (const auto& a : expected.attributes)
    {
        EXPECT_EQ(std::string(actual.attribute(a.first.c_str()).value().c_str()), a.second) << a.first;
    }
    EXPECT_EQ(std::string(actual.text().c_str()), expected.text);
    CXmlElem child = actual.firstChildElement();
    for (const SNode& c : expected.children)
    {
        ASSERT_FALSE(child.isNull());
        expectSame(c, child);
        child = child.nextSiblingElement();
    }
    EXPECT_TRUE(child.isNull());
}

TEST(XmlWriterTest, TinyXmlReadsBackTheSameTree)
{
    const SNode tree{"config",
                     {{"version", "1"}},
                     "",
                     {SNode{"logging",
                            {{"level", "info"}, {"pattern", "a \"quoted\" <b> & c\nnext\rline 'x'"}},
                            "",
                            {SNode{"appender", {{"name", "main"}, {"file-name", "logs/log%1.txt"}}, "", {}},
                             SNode{"appender",
                                   {{"name", "\xC3\xB1"
                                             "and\xC3\xBA"}},
                                   "",
                                   {}}}},
                      SNode{"note", {}, "text with <markup> & \"quotes\"\nand a line feed", {}},
                      SNode{"empty", {}, "", {}}}};
    const struct
    {
        bool pretty;
        char indent;
        uint64_t count;
    } formattings[] = {{true, ' ', 2}, {true, '\t', 1}, {false, ' ', 2}};
    for (const auto& f : formattings)
    {
        CXmlWriter w;
        w.setFormatting(f.pretty, f.indent, f.count);
        w.writeHeader();
        write(w, tree);
        TiXmlDocument document;
        document.Parse(w.text().c_str(), nullptr, TIXML_ENCODING_UTF8);
        checkDocument(document);
        expectSame(tree, CXmlElem(document.RootElement()));
    }
}

} // namespace
