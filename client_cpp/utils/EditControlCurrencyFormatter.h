#pragma once

// Lets an amount edit accept and show money in the player's display currency:
// the edit's currency mask builds its validator from the separators here and
// rewrites the finished text in the canonical form; forms read the typed
// value with parseAmount. One formatter per edit; the form that installs it
// owns it.

#include "scl/ui/Edit.h"
#include "wire/CurrencyInfo.h"

namespace Zavez::cdm
{
class CClientDataModel;
}

namespace Zavez::scl
{
class IForm;
}

namespace Zavez::utils
{

class CEditControlCurrencyFormatter : public scl::IEditCurrencyFormatter
{
public:
    // The display currency is the data model's (without a model, the lobby's
    // currency cache and display money type); the currency is the amount's.
    CEditControlCurrencyFormatter(scl::IEdit* edit, cdm::CClientDataModel* model, const CCurrencyInfo& currency);
    virtual ~CEditControlCurrencyFormatter() = default;

    hol::base::CStringUtf8 groupSeparator() const override;
    hol::base::CStringUtf8 decimalSeparator() const override;
    // Group separators removed, the decimal separator made the interface
    // language's decimal point, a zero fraction dropped.
    hol::base::CStringUtf8 normalizedText(const hol::base::CStringUtf8& text) const override;
    // The typed amount as the display currency writes it; the text itself
    // when it is no number.
    hol::base::CStringUtf8 formattedText(const hol::base::CStringUtf8& text) const override;

    // The value in major units of the display currency. A text that is no
    // number answers false with 0, reported through the form when given.
    bool parseAmount(const hol::base::CStringUtf8& text, double& value, scl::IForm* form) const;

    const CCurrencyInfo& displayCurrency() const { return m_displayCurrency; }

private:
    scl::IEdit* m_edit;
    cdm::CClientDataModel* m_model;
    CCurrencyInfo m_currency;
    CCurrencyInfo m_displayCurrency;
};

} // namespace Zavez::utils
