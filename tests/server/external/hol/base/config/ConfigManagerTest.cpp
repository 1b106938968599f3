#include "../system/LogCapture.h"
#include "../system/TempFolder.h"

#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/config/ConfigManager.h"
#include "hol/base/system/File.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <tinyxml.h>

using namespace hol::base::config;
using hol::base::CSentryEvent;
using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

namespace
{

// A configuration record with one value, read from and written to the
// attribute "value".
class CRecord : public IConfigurable
{
public:
    explicit CRecord(const char* value = "default") : value(value) {}
    void configure(const CXmlElem element) override
    {
        value = element.attribute("value").value().c_str();
        ++configured;
    }
    void setDefaults() override { value = "default"; }
    void save(CXmlWriter& writer) override { writer.writeAttribute("value", value.c_str()); }

    std::string value;
    int configured = 0;
};

class CDocument
{
public:
    explicit CDocument(const char* text)
    {
        m_document.Parse(text, nullptr, TIXML_ENCODING_UTF8);
        hol::base::xml::checkDocument(m_document);
    }
    CXmlElem root() const { return CXmlElem(m_document.RootElement()); }

private:
    TiXmlDocument m_document;
};

template <typename E, typename F> std::string thrownConfigText(F&& f)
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

TEST(ConfigManagerTest, ConfiguresItemsFromTheirPaths)
{
    const CDocument document("<config><logging value=\"info\"/><net><listener value=\"8080\"/>"
                             "<listener kind=\"tls\" value=\"443\"/></net></config>");
    CRecord logging, listener, tls, missing("kept");
    CLogCapture capture;
    CConfigManager manager;
    manager.addItem("Logging subsystem", "/logging", &logging, true, true);
    manager.addItem("Listener", "/net/listener", &listener, false, false);
    manager.addItem("TLS listener", "/net/listener[kind=tls]", &tls, true, false);
    manager.addItem("Absent", "/absent", &missing, true, false);
    manager.configure(document.root());
    EXPECT_EQ(logging.value, "info");
    EXPECT_EQ(listener.value, "8080");
    EXPECT_EQ(tls.value, "443");
    // A missing optional element leaves the object as it was.
    EXPECT_EQ(missing.value, "kept");
    EXPECT_EQ(missing.configured, 0);
    auto line = [](const char* level, const std::string& message)
    { return CLogCapture::line(level, "Hol.Config", message); };
    EXPECT_EQ(capture.text(),
              line("INFO ", "Configuring started") +
                  line("INFO ", "Configuring item 'Logging subsystem' from /logging") +
                  line("INFO ", "Configured item 'Logging subsystem'") +
                  line("INFO ", "Configuring item 'Listener' from /net/listener") +
                  line("INFO ", "Configured item 'Listener'") +
                  line("INFO ", "Configuring item 'TLS listener' from /net/listener[kind=tls]") +
                  line("INFO ", "Configured item 'TLS listener'") +
                  line("WARN ", "Configuring item 'Absent' from /absent not found, use defaults") +
                  line("INFO ", "Configuring finished"));

    const CDocument changed("<config><logging value=\"warn\"/><net><listener value=\"1\"/>"
                            "<listener kind=\"tls\" value=\"2\"/></net></config>");
    manager.reconfigure(changed.root());
    EXPECT_EQ(logging.value, "warn");
    EXPECT_EQ(listener.value, "8080");
    EXPECT_EQ(tls.value, "2");

    manager.removeItem(&logging);
    manager.configure(document.root());
    EXPECT_EQ(logging.value, "warn");
    EXPECT_EQ(listener.value, "8080");
}

TEST(ConfigManagerTest, AnItemThatCannotBeConfiguredIsReportedAndRaised)
{
    CSentryEvent::clearSentReports();
    CSentryEvent::initialize();
    CSentryEvent::setTag("build", "test");
    const CDocument document("<config><bad/></config>");
    CRecord first, mandatory, after;
    CLogCapture capture;
    CConfigManager manager;
    manager.addItem("First", "/first", &first, true, false);
    manager.addItem("Logging subsystem", "/logging", &mandatory, true, true);
    manager.addItem("After", "/bad", &after, true, true);
    EXPECT_EQ(thrownConfigText<hol::base::xml::EElementNotFound>([&] { manager.configure(document.root()); }),
              "CXmlElem: Child node /logging not found in /config");
    EXPECT_EQ(after.configured, 0);
    EXPECT_NE(capture.text().find(CLogCapture::line("ERROR", "Hol.Config",
                                                    "Can't configure item 'Logging subsystem' from /logging "
                                                    "[CXmlElem: Child node /logging not found in /config]")),
              std::string::npos);
    EXPECT_EQ(capture.text().find("Configuring finished"), std::string::npos);

    // The object's own failure is reported the same way.
    CConfigManager second;
    second.addItem("Bad", "/bad", &after, true, false);
    EXPECT_EQ(
        thrownConfigText<hol::base::xml::EAttributeNotFound>([&] { second.configure(document.root()); }),
        "CXmlElem: Attribute value not found in /config/bad");
    CSentryEvent::shutdown();

    const auto reports = CSentryEvent::sentReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].level, 2);
    EXPECT_STREQ(reports[0].message.c_str(), "Can't configure item");
    ASSERT_EQ(reports[0].extra.size(), 3u);
    EXPECT_STREQ(reports[0].extra[0].key.c_str(), "itemName");
    EXPECT_STREQ(reports[0].extra[0].text.c_str(), "Logging subsystem");
    EXPECT_STREQ(reports[0].extra[1].key.c_str(), "itemPath");
    EXPECT_STREQ(reports[0].extra[1].text.c_str(), "/logging");
    EXPECT_STREQ(reports[0].extra[2].key.c_str(), "error");
    EXPECT_STREQ(reports[0].extra[2].text.c_str(), "CXmlElem: Child node /logging not found in /config");
    ASSERT_EQ(reports[0].tags.size(), 1u);
    EXPECT_STREQ(reports[0].tags[0].second.c_str(), "test");
    EXPECT_STREQ(reports[1].extra[0].text.c_str(), "Bad");
}

TEST(ConfigManagerTest, ReportsAreNotSentBeforeInitialisation)
{
    CSentryEvent::shutdown();
    CSentryEvent::clearSentReports();
    {
        CSentryEvent event(CSentryEvent::LevelError, "early");
        event.addExtra("n", int64_t{5});
    }
    EXPECT_TRUE(CSentryEvent::sentReports().empty());
    CSentryEvent::initialize();
    {
        CSentryEvent event(CSentryEvent::LevelError);
        event.message().append("late");
        event.addExtra("n", int64_t{5});
    }
    CSentryEvent::shutdown();
    const auto reports = CSentryEvent::sentReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_STREQ(reports[0].message.c_str(), "late");
    EXPECT_TRUE(reports[0].extra[0].isNumber);
    EXPECT_EQ(reports[0].extra[0].number, 5);
}

TEST(ConfigManagerTest, SaveWritesOneDocument)
{
    CRecord logging("info"), listener("8080"), quiet("q");
    CConfigManager manager;
    manager.addItem("Logging subsystem", "/logging", &logging, true, true);
    manager.addItem("Listener", "/net/listener", &listener, false, false);
    manager.addItem("", "/net/quiet/", &quiet, false, false);
    CXmlWriter writer;
    manager.save(writer);
    EXPECT_EQ(std::string(writer.text().c_str()), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                  "<config>\n"
                                                  "  \n"
                                                  "  <!-- [ Logging subsystem ] -->\n"
                                                  "  <logging value=\"info\"/>\n"
                                                  "  <net>\n"
                                                  "    \n"
                                                  "    <!-- [ Listener ] -->\n"
                                                  "    <listener value=\"8080\"/>\n"
                                                  "    \n"
                                                  "    <quiet value=\"q\"/>\n"
                                                  "  </net>\n"
                                                  "</config>");
}

TEST(ConfigManagerTest, SaveRefusesPathsItCannotWrite)
{
    CRecord a, b;
    const struct
    {
        const char* first;
        const char* second;
        const char* error;
    } cases[] = {
        {"/a", "/a/b", "Nested root objects not supported, create separate brach for each object"},
        {"/logging", "/logging", "The duplicvated config paths detected"},
        {"/logging", "logging2", "Item path should start from '/'"},
        {"/logging", "", "Item path should start from '/'"},
        {"/logging", "/net/listener[kind=tls]", "Advanced paths (with []) not supported by save config"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.error);
        CConfigManager manager;
        manager.addItem("A", c.first, &a, true, true);
        manager.addItem("B", c.second, &b, true, true);
        CXmlWriter writer;
        EXPECT_EQ(thrownConfigText<EConfigException>([&] { manager.save(writer); }), c.error);
    }
}

TEST(ConfigManagerTest, SavedFileLoadsAndConfiguresBack)
{
    CTempFolder folder;
    const std::string path = folder.file("config.xml");
    CRecord logging("a & \"b\""), listener("\xC3\xB1");
    CConfigManager manager;
    manager.addItem("Logging subsystem", "/logging", &logging, true, true);
    manager.addItem("Listener", "/net/listener", &listener, true, true);
    manager.saveToFile(path.c_str());

    const CStringUtf8 text = hol::base::system::loadFileToString(path.c_str());
    CXmlWriter expected;
    manager.save(expected);
    EXPECT_EQ(std::string(text.c_str()), expected.text().c_str());

    logging.setDefaults();
    listener.setDefaults();
    const CDocument document(text.c_str());
    manager.configure(document.root());
    EXPECT_EQ(logging.value, "a & \"b\"");
    EXPECT_EQ(listener.value, "\xC3\xB1");
}

TEST(ConfigManagerTest, LoadFileToString)
{
    CTempFolder folder;
    const struct
    {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"<config/>\n", "<config/>\n"},
        {std::string("cut\0here", 8), "cut"},
        {"\xC3\xB1", "\xC3\xB1"},
    };
    for (const auto& c : cases)
    {
        std::ofstream(folder.file("f.txt"), std::ios::binary) << c.bytes;
        EXPECT_EQ(std::string(hol::base::system::loadFileToString(folder.file("f.txt").c_str()).c_str()),
                  c.text);
    }
    std::ofstream(folder.file("bad.txt"), std::ios::binary) << "a\xC3(";
    EXPECT_THROW(hol::base::system::loadFileToString(folder.file("bad.txt").c_str()),
                 hol::base::EUtf8EncodingException);
    EXPECT_THROW(hol::base::system::loadFileToString(folder.file("missing.txt").c_str()),
                 hol::base::EOSError);
}

} // namespace
