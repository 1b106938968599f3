#pragma once

#include "cdm/Currencies.h"
#include "clientcore/Settings.h"
#include "config/MiniConfig.h"
#include "hol/base/xml/XmlElem.h"
#include "utils/LobbyModelParts.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/CurrencyInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

namespace zavez::test
{

// The time every filtering pass of these tests reads as now.
inline hol::base::CStringUtf8 lobbyTestNow()
{
    return "2026-06-01 12:00:00";
}

// The table-cash section of the test configuration: the default item has no
// rate (so a class bound is its big blind), "Deep" asks 40 big blinds.
inline const char* lobbyTableCashSection()
{
    return "<table-cash-table>\n"
           "    <table-cash-item name=\"Default\" default-min-rate=\"0\" default-max-rate=\"100\">\n"
           "      <cash-entry pot-type=\"pt.unlimited\" bb-from=\"2000\" bb-to=\"3000\" min-rate=\"-5\""
           " max-rate=\"100\"/>\n"
           "    </table-cash-item>\n"
           "    <table-cash-item name=\"Deep\" default-min-rate=\"40\" default-max-rate=\"200\"/>\n"
           "  </table-cash-table>";
}

// A lobby as the filters see it: settings in a temporary folder of their own,
// the currencies 'R' (active, the default) and 'P' (active) in a real
// currency cache, the room's real configuration document with the section
// above, and a fixed clock.
class CLobbyListsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Zavez::registerValueTextConverters();
        ASSERT_TRUE(m_settingsDir.isValid());
        QCoreApplication::setOrganizationName("ZavezTests");
        QCoreApplication::setApplicationName("LobbyLists");
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());

        currencies.updateCurrency(currency(1, 'R', true));
        currencies.updateCurrency(currency(2, 'P', false));
        loadConfig();
        m_parts.currencies = &currencies;
        m_parts.config = &config;
        m_parts.utcNow = &lobbyTestNow;
        Zavez::utils::setLobbyModelParts(&m_parts);
    }

    void TearDown() override { Zavez::utils::setLobbyModelParts(nullptr); }

    static Zavez::CCurrencyInfo currency(uint32_t id, int moneyType, bool isDefault)
    {
        Zavez::CCurrencyInfo info;
        info.id = id;
        info.mt = moneyType;
        info.flags = 1u << Zavez::CCurrencyInfo::ActiveFlag;
        if (isDefault)
            info.flags |= 1u << Zavez::CCurrencyInfo::Default;
        return info;
    }

    static std::string stored(const char* key) { return Zavez::cc::CSettings().getString(key).c_str(); }
    static bool isStored(const char* key) { return Zavez::cc::CSettings().contains(key); }

    Zavez::cdm::CCurrencies currencies;
    Zavez::CMiniConfig config;

    // The configuration again, with property elements added at its start.
    void loadConfig(const std::string& extraProperties = std::string())
    {
        QFile file(QStringLiteral(ZAVEZ_SOURCE_DIR "/tests/data/config/mini-config.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::string text = file.readAll().toStdString();
        const size_t from = text.find("<table-cash-table>");
        const size_t to = text.find("</table-cash-table>");
        ASSERT_NE(from, std::string::npos);
        text.replace(from, to + std::string("</table-cash-table>").size() - from, lobbyTableCashSection());
        const size_t start =
            text.find("<client-configuration>") + std::string("<client-configuration>").size();
        text.insert(start, extraProperties);
        TiXmlDocument document;
        hol::base::xml::parseDocument(document, hol::base::CStringUtf8(text.c_str()));
        config.load(hol::base::xml::CXmlElem(document.RootElement()));
    }

private:
    QTemporaryDir m_settingsDir;
    Zavez::utils::SLobbyModelParts m_parts;
};

} // namespace zavez::test
