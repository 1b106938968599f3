#pragma once

#include "hol/base/Exception.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/logging/LoggingManager.h"
#include "hol/base/xml/XmlElem.h"
#include "support/LogLines.h"
#include "valuetext/ValueTextConverters.h"

#include "ConfigDump.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace configtest
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

// The configuration document as the server sends it after login.
inline const std::string& fixture()
{
    static const std::string text = []
    {
        std::ifstream file(ZAVEZ_TEST_DATA_DIR "/config/client-config.xml", std::ios::binary);
        if (!file)
        {
            throw std::runtime_error("missing fixture config/client-config.xml");
        }
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }();
    return text;
}

// The fixture with one line broken: `from` must occur exactly once.
inline std::string fixtureWith(const std::string& from, const std::string& to)
{
    std::string text = fixture();
    const size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
    {
        throw std::runtime_error("not exactly one occurrence in the fixture: " + from);
    }
    return text.replace(at, from.size(), to);
}

// A parsed document kept alive with its root; parsed the way texts from the
// server are parsed.
class CDocument
{
public:
    explicit CDocument(const std::string& text) : m_document(std::make_unique<TiXmlDocument>())
    {
        hol::base::xml::parseDocument(*m_document, CStringUtf8(text.c_str()));
    }
    CXmlElem root() const { return CXmlElem(m_document->RootElement()); }
    // The configuration's section of that name, or the root itself when it
    // is that section (a text that a section's save wrote).
    CXmlElem section(const char* name) const { return root().name() == name ? root() : root().child(name); }

private:
    std::unique_ptr<TiXmlDocument> m_document;
};

using zavez::test::CLogLines;

// The message of the exception of that type that the call throws; fails the
// test when it throws nothing or something else.
template <typename Exception> std::string thrownMessage(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const Exception& e)
    {
        return e.what();
    }
    catch (const std::exception& e)
    {
        ADD_FAILURE() << "other exception: " << e.what();
        return "";
    }
    ADD_FAILURE() << "nothing thrown";
    return "";
}

// What configuring the section from the fixture with one line broken
// throws; fails the test when it is accepted.
template <typename Section>
std::string brokenFixtureError(Section& section, const char* name, const std::string& from,
                               const std::string& to)
{
    const CDocument broken(fixtureWith(from, to));
    try
    {
        section.configure(broken.section(name));
    }
    catch (const hol::base::EException& e)
    {
        return e.what();
    }
    ADD_FAILURE() << "accepted: " << to;
    return "";
}

// Fills the process-wide converters from their built-in tables once: the
// sections name enum values by their keys.
class CConvertersEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { Zavez::registerValueTextConverters(); }
};

} // namespace configtest
