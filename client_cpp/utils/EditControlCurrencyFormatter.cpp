#include "utils/EditControlCurrencyFormatter.h"

#include "scl/base/QtText.h"

#include "cdm/ClientDataModel.h"
#include "cdm/MoneyQueries.h"
#include "gui/base/NLSDictionary.h"
#include "scl/ui/Form.h"
#include "scl/ui/Window.h"
#include "utils/LobbyModelParts.h"
#include "utils/ZavezFormatter.h"

#include <QLocale>
#include <QString>

namespace Zavez::utils
{

using hol::base::CStringUtf8;

namespace
{



CStringUtf8 languageTag()
{
    const CStringUtf8 tag = gui::CNLSDictionary::instance().getPrefix();
    return tag.isEmpty() ? CStringUtf8("en") : tag;
}

CCurrencyInfo displayRecord(cdm::CClientDataModel* model, const CCurrencyInfo& own)
{
    if (model != nullptr)
        return model->getDisplayCurrencyInfo(own);
    if (const cdm::CCurrencies* currencies = lobbyModelParts().currencies)
        return cdm::displayCurrencyInfo(*currencies, ZavezFormatter::displayMoneyType(), own);
    return own;
}

} // namespace

CEditControlCurrencyFormatter::CEditControlCurrencyFormatter(scl::IEdit* edit, cdm::CClientDataModel* model,
                                                             const CCurrencyInfo& currency)
    : m_edit(edit), m_model(model), m_currency(currency), m_displayCurrency(displayRecord(model, currency))
{
    // The same separators formatMoney writes this currency with.
    if (m_displayCurrency.flag(CCurrencyInfo::UseSystemLocale))
    {
        const ZavezFormatter::SLanguageSeparators& language = ZavezFormatter::languageSeparators();
        m_displayCurrency.digitGroupSep = language.group;
        if (!m_displayCurrency.decimalSep.isEmpty() && !language.decimal.isEmpty())
            m_displayCurrency.decimalSep = language.decimal;
    }
}

CStringUtf8 CEditControlCurrencyFormatter::groupSeparator() const
{
    return m_displayCurrency.digitGroupSep;
}

CStringUtf8 CEditControlCurrencyFormatter::decimalSeparator() const
{
    return m_displayCurrency.decimalSep;
}

CStringUtf8 CEditControlCurrencyFormatter::normalizedText(const CStringUtf8& text) const
{
    if (text.isEmpty())
        return text;
    QString result = scl::toQString(text);
    if (!m_displayCurrency.digitGroupSep.isEmpty())
        result.remove(scl::toQString(m_displayCurrency.digitGroupSep));
    if (m_displayCurrency.prec > 0)
    {
        QString separator = scl::toQString(m_displayCurrency.decimalSep);
        const CStringUtf8& languageDecimal = ZavezFormatter::languageSeparators().decimal;
        if (!m_displayCurrency.flag(CCurrencyInfo::UseSystemLocale) && !separator.isEmpty() &&
            !languageDecimal.isEmpty())
        {
            result.replace(separator, scl::toQString(languageDecimal));
            separator = scl::toQString(languageDecimal);
        }
        if (!separator.isEmpty())
        {
            const int at = result.lastIndexOf(separator);
            if (at >= 0)
            {
                const QString fraction = result.mid(at + separator.size());
                bool zeros = true;
                for (const QChar c : fraction)
                    zeros = zeros && c == QLatin1Char('0');
                if (zeros)
                    result.truncate(at);
            }
        }
    }
    return scl::fromQString(result);
}

bool CEditControlCurrencyFormatter::parseAmount(const CStringUtf8& text, double& value, scl::IForm* form) const
{
    value = 0;
    const scl::IWindow* window = m_edit != nullptr ? scl::WIN(m_edit) : nullptr;
    const bool focused = window != nullptr && window->isWindow() && window->hasFocus();
    const QString typed = scl::toQString(focused ? text : normalizedText(text));
    if (typed.isEmpty())
        return true;
    // The interface language reads the number, never the process's locale
    // (which follows LANG here).
    bool ok = false;
    const double parsed = QLocale(scl::toQString(languageTag())).toDouble(typed, &ok);
    if (ok)
    {
        value = parsed;
        return true;
    }
    if (form != nullptr)
        form->reportInvalidValue(window != nullptr ? window->dlgCtrlId() : -1);
    return false;
}

CStringUtf8 CEditControlCurrencyFormatter::formattedText(const CStringUtf8& text) const
{
    double value = 0;
    if (!parseAmount(text, value, nullptr))
        return text;
    const int64_t amount = ZavezFormatter::fromDisplayCurrency(m_currency.mt, value);
    return ZavezFormatter::formatMoney(amount, m_currency.mt, false, true, false);
}

} // namespace Zavez::utils
