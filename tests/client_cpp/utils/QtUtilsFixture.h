#pragma once

// The room as the dialog utilities see it: the formatter tests' currencies,
// rates and display money type, the room's configuration document (with
// property elements a test adds) and the program's strings with the keys a
// test adds, through the lobby's model parts.

#include "FormatterFixture.h"

#include "config/MiniConfig.h"
#include "hol/base/xml/XmlElem.h"
#include "utils/LobbyModelParts.h"
#include "valuetext/ValueTextConverters.h"

#include <QFile>

#include <tinyxml.h>

#include <string>
#include <vector>

namespace zavez::test
{

class CQtUtilsFixture : public formatter_test::FormatterTest
{
protected:
    void SetUp() override
    {
        formatter_test::FormatterTest::SetUp();
        Zavez::registerValueTextConverters();
        loadConfig();
        m_parts.currencies = &m_currencies;
        m_parts.config = &config;
        Zavez::utils::setLobbyModelParts(&m_parts);
    }

    void TearDown() override
    {
        Zavez::utils::setLobbyModelParts(nullptr);
        formatter_test::FormatterTest::TearDown();
    }

    // The room's configuration again, with property elements at its start
    // and one text of it replaced when asked.
    void loadConfig(const std::string& extraProperties = std::string(), const std::string& from = std::string(),
                    const std::string& to = std::string())
    {
        QFile file(QStringLiteral(ZAVEZ_SOURCE_DIR "/tests/data/config/mini-config.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::string text = file.readAll().toStdString();
        if (!from.empty())
        {
            const size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        const std::string root = "<client-configuration>";
        text.insert(text.find(root) + root.size(), extraProperties);
        TiXmlDocument document;
        hol::base::xml::parseDocument(document, hol::base::CStringUtf8(text.c_str()));
        config.load(hol::base::xml::CXmlElem(document.RootElement()));
    }

    // The program's strings plus "key:=text" lines.
    static void addStrings(const std::vector<const char*>& lines)
    {
        formatter_test::loadProgramStrings();
        auto& dictionary = Zavez::gui::CNLSDictionary::instance();
        hol::base::system::CMutexLocker lock(dictionary.mutex());
        // The bundle keeps the first text of a key: the test's own lines
        // come first, so that they win over the program's.
        std::vector<hol::base::CStringUtf8> all;
        for (const char* line : lines)
            all.emplace_back(line);
        QFile file(QStringLiteral(ZAVEZ_SOURCE_DIR "/content/strings.txt"));
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    all.emplace_back(line.trimmed().constData());
        dictionary.bundle().loadFromLines(all);
    }

    Zavez::CMiniConfig config;

private:
    Zavez::utils::SLobbyModelParts m_parts;
};

} // namespace zavez::test
