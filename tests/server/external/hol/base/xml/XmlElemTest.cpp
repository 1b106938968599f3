#include "hol/base/xml/XmlElem.h"
#include "hol/base/Exception.h"
#include "hol/base/xml/XmlParser.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <tinyxml.h>

using hol::base::CStringUtf8;
using namespace hol::base::xml;

namespace
{

const std::string DataDir = std::string(ZAVEZ_TEST_DATA_DIR) + "/xml/";

// Parsed from text, as the system parses its documents, so that paths begin
// with "/" (a document loaded by file name takes the name as its step).
std::string fixture(const char* name)
{
    std::ifstream in(DataDir + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <typename E, typename F> std::string thrownText(F&& f)
{
    try
    {
        f();
    }
    catch (const E& e)
    {
        return e.what();
    }
    return "<nothing thrown>";
}

class XmlElemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parseDocument(m_document, fixture("paths.xml").c_str());
        m_root = CXmlElem(m_document.RootElement());
    }

    // What identifies an element in the cases: its id, else its name.
    static std::string label(const CXmlElem& e)
    {
        if (e.isNull())
        {
            return "<null>";
        }
        if (e.hasAttribute("id"))
        {
            return e.attribute("id").value().c_str();
        }
        if (e.hasAttribute("name"))
        {
            return e.attribute("name").value().c_str();
        }
        return e.name().c_str();
    }

    TiXmlDocument m_document;
    CXmlElem m_root;
};

struct PathCase
{
    const char* path;
    const char* found; // label of the element reached, or null when missing
    const char* error; // EXmlPathError text, or null
};

const PathCase PathCases[] = {
    {"/logging/appender", "main", nullptr},
    {"/logging/appender/", "main", nullptr},
    {"", "config", nullptr},
    {"/", "config", nullptr},
    {"/logging/appender[name=console]", "console", nullptr},
    {"/a[x=1]/b", "first", nullptr},
    {"/a[x=2]/b", "second", nullptr},
    {"/a[x=3]/b", nullptr, nullptr},
    {"/a[x=\"2\"]/b", "second", nullptr},
    {"/item[key=\"x]y/z\"]", "item", nullptr},
    {"/item[key=it's]", "item", nullptr},
    // Unquoted, "]" ends the value: no item has the key x, and the walk ends
    // there before it reaches the rest.
    {"/item[key=x]y/z]", nullptr, nullptr},
    {"/missing/deeper", nullptr, nullptr},
    {"logging", nullptr, "CXmlParser::path: // expected in 'logging'"},
    {"/a[x]", nullptr, "CXmlParser::path: = expected in '/a[x]'"},
    {"/a[=1]", nullptr, "CXmlParser::path: attr name should be not empty in '/a[=1]'"},
    {"/[x=1]", nullptr, "CXmlParser::path: node name should be not empty in '/[x=1]'"},
    {"/a[x=1", nullptr, "CXmlParser::path: ] expected in '/a[x=1'"},
    {"/a[x=", nullptr, "CXmlParser::path: ] expected in '/a[x='"},
    {"/item[key=\"x]", nullptr, "CXmlParser::path: invalid escaping char \" in '/item[key=\"x]'"},
    {"/logging//appender", nullptr,
     "CXmlParser::path: node name should be not empty in '/logging//appender'"},
    {"/a[x=1]b", nullptr, "CXmlParser::path: // expected in '/a[x=1]b'"},
};

TEST_F(XmlElemTest, PathsReachElementsOrFailWithTheGrammarsError)
{
    for (const PathCase& c : PathCases)
    {
        SCOPED_TRACE(c.path);
        const CStringUtf8 path(c.path);
        if (c.error != nullptr)
        {
            EXPECT_EQ(thrownText<EXmlPathError>([&] { m_root.findChildByPath(path); }), c.error);
            EXPECT_EQ(thrownText<EXmlPathError>([&] { m_root.hasChildByPath(path); }), c.error);
            EXPECT_EQ(thrownText<EXmlPathError>([&] { m_root.childByPath(path); }), c.error);
            continue;
        }
        if (c.found == nullptr)
        {
            EXPECT_TRUE(m_root.findChildByPath(path).isNull());
            EXPECT_FALSE(m_root.hasChildByPath(path));
            EXPECT_EQ(thrownText<EElementNotFound>([&] { m_root.childByPath(path); }),
                      std::string("CXmlElem: Child node ") + c.path + " not found in /config");
            continue;
        }
        EXPECT_EQ(label(m_root.findChildByPath(path)), c.found);
        EXPECT_TRUE(m_root.hasChildByPath(path));
        EXPECT_EQ(label(m_root.childByPath(path)), c.found);
    }
}

TEST_F(XmlElemTest, ParserReturnsThePositionBehindEachStep)
{
    const CStringUtf8 path("/a[x=\"1]\"]/b");
    CStringUtf8 name("stale"), attribute("stale"), value("stale");
    const char* next = CXmlParser::path(path, path.begin() + 1, name, attribute, value);
    EXPECT_EQ(next - path.begin(), 10);
    EXPECT_STREQ(name.c_str(), "a");
    EXPECT_STREQ(attribute.c_str(), "x");
    EXPECT_STREQ(value.c_str(), "1]");

    next = CXmlParser::path(path, next + 1, name, attribute, value);
    EXPECT_EQ(next, path.end());
    EXPECT_STREQ(name.c_str(), "b");
    EXPECT_TRUE(attribute.isEmpty());
    EXPECT_TRUE(value.isEmpty());
}

TEST_F(XmlElemTest, SingleStepLookupsIgnoreWhatFollowsTheStep)
{
    const CXmlElem logging = m_root.child("logging");
    EXPECT_EQ(label(logging.child("appender[name=console]")), "console");
    EXPECT_EQ(label(logging.child("appender/ignored")), "main");
    EXPECT_TRUE(logging.hasChild("appender[type=file]"));
    EXPECT_FALSE(logging.hasChild("appender[type=rollup-file]"));
    EXPECT_TRUE(logging.findChild("nothing").isNull());
    EXPECT_EQ(thrownText<EElementNotFound>([&] { logging.child("nothing"); }),
              "CXmlElem: Child node nothing not found in /config/logging");
    EXPECT_EQ(thrownText<EXmlPathError>([&] { logging.hasChild("[x=1]"); }),
              "CXmlParser::path: node name should be not empty in '[x=1]'");
}

TEST_F(XmlElemTest, ChildWithAttributeMatchesTheValueExactly)
{
    const CXmlElem logging = m_root.child("logging");
    EXPECT_EQ(label(logging.childWithAttribute("appender", "type", "console")), "console");
    EXPECT_TRUE(logging.hasChildWithAttribute("appender", "name", "main"));
    EXPECT_FALSE(logging.hasChildWithAttribute("appender", "name", "Main"));
    EXPECT_TRUE(logging.findChildWithAttribute("appender", "owner", "").isNull());
    EXPECT_EQ(thrownText<EElementNotFound>([&] { logging.childWithAttribute("appender", "name", "x"); }),
              "CXmlElem: Child node appender[name='x'] not found in /config/logging");
}

TEST_F(XmlElemTest, FullPathNumbersSiblingsOfTheSameName)
{
    EXPECT_EQ(std::string(m_root.fullPath().c_str()), "/config");
    EXPECT_EQ(std::string(m_root.childByPath("/logging/appender").fullPath().c_str()),
              "/config/logging/appender[1/2]");
    EXPECT_EQ(std::string(m_root.childByPath("/logging/appender[name=console]").fullPath().c_str()),
              "/config/logging/appender[2/2]");
    EXPECT_EQ(std::string(m_root.childByPath("/a[x=2]/b").fullPath().c_str()), "/config/a[2/2]/b");

    TiXmlDocument single;
    single.Parse("<config><logging><appender/></logging></config>", nullptr, TIXML_ENCODING_UTF8);
    const CXmlElem appender = CXmlElem(single.RootElement()).childByPath("/logging/appender");
    EXPECT_EQ(std::string(appender.fullPath().c_str()), "/config/logging/appender");

    // A document named after its file starts its paths with that name.
    TiXmlDocument named("settings.xml");
    named.Parse("<config/>", nullptr, TIXML_ENCODING_UTF8);
    EXPECT_EQ(std::string(CXmlElem(named.RootElement()).fullPath().c_str()), "settings.xml/config");
    EXPECT_EQ(thrownText<EAttributeNotFound>([&] { appender.attribute("name"); }),
              "CXmlElem: Attribute name not found in /config/logging/appender");
}

TEST_F(XmlElemTest, ChildrenAndSiblingWalk)
{
    std::vector<CXmlElem> found(3);
    m_root.child("logging").children("appender", found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(label(found[0]), "main");
    EXPECT_EQ(label(found[1]), "console");
    m_root.children("nothing", found);
    EXPECT_TRUE(found.empty());

    std::string names;
    for (CXmlElem e = m_root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    {
        names += std::string(e.name().c_str()) + " ";
    }
    EXPECT_EQ(names, "logging a a item item values ");
    EXPECT_STREQ(m_root.childByPath("/item").text().c_str(), "quoted");
    EXPECT_TRUE(m_root.child("values").text().isEmpty());
}

TEST_F(XmlElemTest, AttributeConversions)
{
    const CXmlElem values = m_root.child("values");
    const struct
    {
        const char* name;
        bool asBool;
    } bools[] = {{"t", true}, {"T", false}, {"one", false}, {"yes", false}, {"empty", false}};
    for (const auto& b : bools)
    {
        EXPECT_EQ(values.attribute(b.name).asBool(), b.asBool) << b.name;
    }
    EXPECT_EQ(values.attribute("n").toInt(), -42);
    EXPECT_EQ(values.attribute("u").toUInt(), 4294967295u);
    EXPECT_DOUBLE_EQ(values.attribute("d").toDouble(), 2.5);
    EXPECT_EQ(thrownText<hol::base::EConversionException>([&] { values.attribute("big").toUInt(); }),
              "CStringUtf8 conversion to uint32: '4294967296' overflow");
    EXPECT_EQ(thrownText<hol::base::EConversionException>([&] { values.attribute("bad").toInt(); }),
              "CStringUtf8 conversion to int32: '12ab' has bad format");

    std::string attributes;
    for (CXmlAttribute a = values.firstAttribute(); !a.isNull(); a = a.next())
    {
        attributes += std::string(a.name().c_str()) + "=" + a.value().c_str() + " ";
    }
    EXPECT_EQ(attributes.substr(0, 14), "t=true T=True ");
}

TEST(XmlElemNullTest, EveryOperationOnAnEmptyHandleThrows)
{
    const CXmlElem empty;
    const CXmlAttribute none;
    const std::string expected = "Access to Null Xml Node";
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { empty.child("a"); }), expected);
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { empty.findChild("a"); }), expected);
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { empty.hasChildByPath("/a"); }), expected);
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { empty.hasChildWithAttribute("a", "b", "c"); }), expected);
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { empty.hasAttribute("a"); }), expected);
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { empty.fullPath(); }), expected);
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { empty.firstChildElement(); }), expected);
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { none.next(); }), expected);
    EXPECT_EQ(thrownText<EXmlNullNode>(
                  [&]
                  {
                      std::vector<CXmlElem> v;
                      empty.children("a", v);
                  }),
              expected);
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { none.value(); }), expected);
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { none.asBool(); }), expected);
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { none.toInt(); }), expected);
}

TEST(XmlDocumentTest, BrokenTextsGiveTinyXmlsErrorWithItsPosition)
{
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"<a><b></a>", "Error reading end tag. at row 1 col 7"},
        {"<a", "Failed to read Element name at row 1 col 2"},
        {"<a x=\"1\" x=\"2\"/>", "Error parsing Element. at row 1 col 10"},
        {"<a>\n  <b>\n</a>", "Error reading end tag. at row 3 col 1"},
        {"", "Error document empty. at row 0 col 0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        TiXmlDocument document;
        document.Parse(c.text, nullptr, TIXML_ENCODING_UTF8);
        EXPECT_EQ(thrownText<EXmlException>([&] { checkDocument(document); }), c.error);
        TiXmlDocument again;
        EXPECT_EQ(thrownText<EXmlException>([&] { parseDocument(again, c.text); }), c.error);
    }
}

TEST(XmlDocumentTest, TextThatIsNotUtf8NeverReachesTinyXml)
{
    // TinyXML would step over the NUL behind a cut sequence and read on
    // past the text.
    for (const char* bytes : {"<a x=\"1\"/>\xD5", "<a\xF4", "<a>\xE2\x82</a>"})
    {
        SCOPED_TRACE(bytes);
        EXPECT_THROW(
            {
                TiXmlDocument document;
                parseDocument(document, CStringUtf8(bytes));
            },
            hol::base::EUtf8EncodingException);
    }
    TiXmlDocument document;
    parseDocument(document, CStringUtf8("<a x=\"\xC3\xB1\"><b/></a>"));
    EXPECT_STREQ(CXmlElem(document.RootElement()).attribute("x").value().c_str(), "\xC3\xB1");
}

TEST(XmlDocumentTest, BrokenAndRootlessFiles)
{
    TiXmlDocument broken;
    broken.Parse(fixture("broken-unclosed.xml").c_str(), nullptr, TIXML_ENCODING_UTF8);
    EXPECT_EQ(thrownText<EXmlException>([&] { checkDocument(broken); }),
              "Error reading end tag. at row 5 col 3");

    TiXmlDocument rootless;
    rootless.Parse(fixture("no-root.xml").c_str(), nullptr, TIXML_ENCODING_UTF8);
    EXPECT_EQ(thrownText<EXmlNullNode>([&] { checkDocument(rootless); }), "Access to Null Xml Node");
}

TEST(XmlDocumentTest, AttributeThatIsNotUtf8IsRefused)
{
    TiXmlDocument document;
    document.Parse("<a v=\"\xC3\x28\"/>", nullptr, TIXML_ENCODING_UTF8);
    checkDocument(document);
    const CXmlElem root(document.RootElement());
    EXPECT_EQ(thrownText<hol::base::EUtf8EncodingException>([&] { root.attribute("v").value(); }),
              "CStringUtf8: UTF-8 encoding error.");
}

TEST(XmlTextTest, ControlCharacters)
{
    EXPECT_TRUE(hasNoControlCharacters(""));
    EXPECT_TRUE(hasNoControlCharacters("plain text \xC3\xB1 ~"));
    EXPECT_FALSE(hasNoControlCharacters("tab\there"));
    EXPECT_FALSE(hasNoControlCharacters("line\n"));
    EXPECT_FALSE(hasNoControlCharacters("\x1F"));
}

} // namespace
