#include "wire/ListenerInfo.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "PlayerRecordsTestUtil.h"
#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using namespace test;
using wire::test::bytesAt;

// A parsed element kept alive with its document.
class CElement
{
public:
    explicit CElement(const std::string& text)
    {
        m_document.Parse(text.c_str());
        if (m_document.Error() || m_document.RootElement() == nullptr)
            throw std::runtime_error("bad test document: " + text);
    }
    hol::base::xml::CXmlElem get() const { return hol::base::xml::CXmlElem(m_document.RootElement()); }

private:
    TiXmlDocument m_document;
};

CListenerInfo configured(const std::string& attributes)
{
    const CElement element("<listener " + attributes + "/>");
    CListenerInfo listener;
    listener.configure(element.get());
    return listener;
}

// The attributes save() writes, as they stand in the start tag.
std::string saved(CListenerInfo& listener)
{
    hol::base::xml::CXmlWriter writer;
    writer.setFormatting(false, ' ', 0);
    writer.writeStartElement(CStringUtf8("listener"));
    listener.save(writer);
    writer.writeEndElement();
    const std::string text = str(writer.text());
    const size_t from = text.find("<listener") + 9;
    const size_t to = text.find("/>");
    return text.substr(from, to - from);
}

class ListenerInfoFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/listener-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        for (const std::string& path : m_files)
            std::remove(path.c_str());
        rmdir(m_dir.c_str());
    }
    std::string file(const std::string& name, const std::string& content)
    {
        const std::string path = m_dir + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        m_files.push_back(path);
        return path;
    }
    std::string m_dir;
    std::vector<std::string> m_files;
};

TEST(ListenerInfo, RoundTripsWithAcceptedKinds)
{
    wire::test::Random pick(7);
    wire::test::checkRecordRoundTrips<CListenerInfo>(
        {},
        [&pick](CListenerInfo& listener)
        {
            static const char* const kSockets[] = {"Simple", "SSL"};
            static const char* const kProtocols[] = {"Binary", "XML", "JSON"};
            static const char* const kVersions[] = {"TLSv1", "TLSv1_2", "SSLv23"};
            static const char* const kFrames[] = {"", "ws"};
            listener.socket = CStringUtf8(kSockets[pick() % 2]);
            listener.protocol = CStringUtf8(kProtocols[pick() % 3]);
            listener.sslVersion = CStringUtf8(kVersions[pick() % 3]);
            listener.frameType = CStringUtf8(kFrames[pick() % 2]);
        });
}

TEST(ListenerInfo, DefaultsAndText)
{
    CListenerInfo listener;
    EXPECT_EQ(bytesAt(listener, 0).size(), 8u + 9u * 2u + 6u + 6u + 5u);
    EXPECT_EQ(
        str(listener.toString(0)),
        "CListenerInfo( channel=, socket=Simple, protocol=Binary, ssl-version=TLSv1, frame-type=, address=, "
        "port=0, listen-address=, listen-port=0, cert-data=No , ca-data=No ");

    // The certificate texts show only as set.
    listener.certData = CStringUtf8("-----BEGIN PRIVATE KEY-----\nsecret\n");
    listener.caData = CStringUtf8("ca");
    const std::string text = str(listener.toString(0));
    EXPECT_EQ(text.find("secret"), std::string::npos);
    EXPECT_NE(text.find(", cert-data=Yes, ca-data=Yes"), std::string::npos) << text;
}

TEST(ListenerInfo, MinimalElementTakesFallbacks)
{
    CListenerInfo listener = configured("port=\"2000\" socket-type=\"SSL\" protocol-type=\"JSON\"");
    EXPECT_EQ(str(listener.listenAddress), "::");
    EXPECT_EQ(listener.listenPort, 2000u);
    EXPECT_EQ(str(listener.sslVersion), "TLSv1");
    EXPECT_EQ(str(listener.frameType), "");
    EXPECT_EQ(str(listener.channel), "");
    EXPECT_EQ(str(listener.certFile), "");
    EXPECT_EQ(str(listener.caData), "");
    EXPECT_EQ(saved(listener), " port=\"2000\" socket-type=\"SSL\" protocol-type=\"JSON\"");
}

TEST(ListenerInfo, KindsOutsideTheAcceptedTextsTakeTheirDefaults)
{
    const struct
    {
        const char* attributes;
        const char* socket;
        const char* protocol;
        const char* sslVersion;
        const char* frameType;
    } cases[] = {
        {"socket-type=\"ssl\" protocol-type=\"Json\"", "Simple", "Binary", "TLSv1", ""},
        {"socket-type=\"SSL\" protocol-type=\"XML\" ssl-version=\"TLSv1_2\" frame-type=\"ws\"", "SSL", "XML",
         "TLSv1_2", "ws"},
        {"socket-type=\"Simple\" protocol-type=\"Binary\" ssl-version=\"tlsv1_2\" frame-type=\"WS\"",
         "Simple", "Binary", "TLSv1", ""},
        {"socket-type=\" SSL\" protocol-type=\"JSON \" ssl-version=\"SSLv23\" frame-type=\"\"", "Simple",
         "Binary", "SSLv23", ""},
        {"socket-type=\"\" protocol-type=\"\" ssl-version=\"TLSv1.2\" frame-type=\"wss\"", "Simple", "Binary",
         "TLSv1", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.attributes);
        const CListenerInfo listener = configured(std::string("port=\"1\" ") + c.attributes);
        EXPECT_EQ(str(listener.socket), c.socket);
        EXPECT_EQ(str(listener.protocol), c.protocol);
        EXPECT_EQ(str(listener.sslVersion), c.sslVersion);
        EXPECT_EQ(str(listener.frameType), c.frameType);
    }
}

TEST(ListenerInfo, ReadNormalisesAndKeepsFilePaths)
{
    CListenerInfo sent;
    sent.channel = CStringUtf8("lobby");
    sent.port = 443;
    sent.socket = CStringUtf8("Other");
    sent.protocol = CStringUtf8("XML");
    sent.frameType = CStringUtf8("WS");
    sent.certFile = CStringUtf8("/not/sent.pem");
    const std::string bytes = bytesAt(sent, 235);
    EXPECT_EQ(bytes.find("/not/sent.pem"), std::string::npos);

    CListenerInfo target;
    target.certFile = CStringUtf8("/kept.pem");
    const CListenerInfo back = readBack(bytes, 235, target);
    EXPECT_EQ(str(back.socket), "Simple");
    EXPECT_EQ(str(back.protocol), "XML");
    EXPECT_EQ(str(back.frameType), "");
    EXPECT_EQ(str(back.channel), "lobby");
    EXPECT_EQ(back.port, 443u);
    EXPECT_EQ(str(back.certFile), "/kept.pem");
}

TEST(ListenerInfo, SetDefaultsEmptiesTheListenAddress)
{
    CListenerInfo listener = configured("channel=\"c\" port=\"5\" listen-port=\"6\" socket-type=\"SSL\" "
                                        "protocol-type=\"XML\" ssl-version=\"SSLv23\" frame-type=\"ws\"");
    listener.setDefaults();
    EXPECT_EQ(str(listener.toString(0)), str(CListenerInfo().toString(0)));
    EXPECT_EQ(str(listener.listenAddress), "");
    // Empty differs from "::", so the attribute is written empty.
    EXPECT_EQ(saved(listener),
              " port=\"0\" listen-address=\"\" socket-type=\"Simple\" protocol-type=\"Binary\"");
}

TEST(ListenerInfo, ConfigureOverwritesEveryMember)
{
    CListenerInfo listener = configured("channel=\"c\" address=\"a\" port=\"5\" listen-address=\"l\" "
                                        "listen-port=\"6\" socket-type=\"SSL\" protocol-type=\"XML\" "
                                        "ssl-version=\"SSLv23\" frame-type=\"ws\"");
    EXPECT_EQ(saved(listener),
              " channel=\"c\" address=\"a\" port=\"5\" listen-address=\"l\" listen-port=\"6\" "
              "socket-type=\"SSL\" protocol-type=\"XML\" frame-type=\"ws\" ssl-version=\"SSLv23\"");
    const CElement second("<listener port=\"9\" socket-type=\"Simple\" protocol-type=\"Binary\"/>");
    listener.configure(second.get());
    EXPECT_EQ(str(listener.channel), "");
    EXPECT_EQ(str(listener.address), "");
    EXPECT_EQ(str(listener.listenAddress), "::");
    EXPECT_EQ(listener.listenPort, 9u);
    EXPECT_EQ(str(listener.sslVersion), "TLSv1");
    EXPECT_EQ(str(listener.frameType), "");
}

TEST_F(ListenerInfoFiles, CertificateFilesAreLoadedAndSavedAsPaths)
{
    const std::string pem = file("server.pem", "PEM TEXT");
    const std::string cert = file("server.crt", "CRT TEXT");
    const std::string ca = file("ca.crt", "CA TEXT");
    CListenerInfo listener =
        configured("port=\"1\" socket-type=\"SSL\" protocol-type=\"Binary\" pem-file=\"" + pem +
                   "\" cert-file=\"" + cert + "\" ca-file=\"" + ca + "\"");
    EXPECT_EQ(str(listener.certFile), pem);
    EXPECT_EQ(str(listener.certData), "PEM TEXT");
    EXPECT_EQ(str(listener.caData), "CA TEXT");
    const std::string attributes = saved(listener);
    EXPECT_EQ(attributes, " port=\"1\" socket-type=\"SSL\" protocol-type=\"Binary\" cert-file=\"" + pem +
                              "\" ca-file=\"" + ca + "\"");

    // The saved element loads the same texts again.
    const CListenerInfo again = configured(attributes);
    EXPECT_EQ(bytesAt(again, 0), bytesAt(listener, 0));

    const CListenerInfo onlyCert =
        configured("port=\"1\" socket-type=\"SSL\" protocol-type=\"Binary\" cert-file=\"" + cert + "\"");
    EXPECT_EQ(str(onlyCert.certData), "CRT TEXT");
    EXPECT_EQ(str(onlyCert.caFile), "");
}

TEST_F(ListenerInfoFiles, ConfigureErrors)
{
    const std::string base = "port=\"7\" socket-type=\"SSL\" protocol-type=\"XML\"";
    EXPECT_THROW(configured("socket-type=\"SSL\" protocol-type=\"XML\""), hol::base::xml::EAttributeNotFound);
    EXPECT_THROW(configured("port=\"1\" protocol-type=\"XML\""), hol::base::xml::EAttributeNotFound);
    EXPECT_THROW(configured("port=\"1\" socket-type=\"SSL\""), hol::base::xml::EAttributeNotFound);
    EXPECT_THROW(configured("port=\"12x\" socket-type=\"SSL\" protocol-type=\"XML\""),
                 hol::base::EConversionException);
    EXPECT_THROW(configured(base + " listen-port=\"-1\""), hol::base::EConversionException);

    CListenerInfo listener;
    EXPECT_THROW(listener.configure(hol::base::xml::CXmlElem()), hol::base::xml::EXmlNullNode);

    // A missing file names its path; the steps before it keep their values.
    const std::string missing = m_dir + "/missing.pem";
    const CElement element("<listener " + base + " frame-type=\"bad\" pem-file=\"" + missing + "\"/>");
    try
    {
        listener.configure(element.get());
        FAIL() << "no error for a missing certificate file";
    }
    catch (const hol::base::EOSError& error)
    {
        EXPECT_EQ(std::string(error.what()).find("Open file '" + missing + "'"), 0u) << error.what();
    }
    EXPECT_EQ(listener.port, 7u);
    EXPECT_EQ(str(listener.frameType), "bad");
}

} // namespace
} // namespace Zavez
