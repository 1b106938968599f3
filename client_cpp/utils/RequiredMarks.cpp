// Required-field marks, the one-of-several button switch and the order in
// which tournament tickets are offered.
#include "utils/QtWidgetUtils.h"

#include "config/MiniConfig.h"
#include "scl/ui/Button.h"
#include "scl/ui/Static.h"
#include "scl/ui/Window.h"
#include "utils/LobbyModelParts.h"
#include "wire/GrantTicketInfo.h"

#include <QLabel>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace Zavez::utils::QtZavezUtils
{

using hol::base::CStringUtf8;

void markRequired(scl::IStatic& label)
{
    scl::IWindow& window = scl::WIN(label);
    if (!window.isWindow())
        return;
    CStringUtf8 text;
    window.getText(text);
    if (std::strchr(text.c_str(), '*') != nullptr)
        return;
    window.setText(text + CStringUtf8(" *"));
}

void markRequired(const std::unique_ptr<scl::IStatic>& label)
{
    if (label)
        markRequired(*label);
}

void markRequired(QLabel& label)
{
    if (label.text().contains(QLatin1Char('*'), Qt::CaseSensitive))
        return;
    label.setText(label.text() + QStringLiteral(" *"));
}

void showOnlyButton(bool enabled, int index, const std::vector<scl::IButton*>& buttons)
{
    int position = 0;
    for (scl::IButton* button : buttons)
    {
        if (button == nullptr)
            break;
        scl::IWindow& window = scl::WIN(*button);
        if (window.isWindow())
        {
            window.setVisible(position == index);
            window.setEnabled(position == index && enabled);
        }
        ++position;
    }
}

void sortTickets(std::vector<CGrantTicketInfo>& tickets)
{
    const CMiniConfig* config = lobbyModelParts().config;
    const bool datesFirst = config != nullptr && config->getPrefereTicketWithNearExpirationDate();
    // Date-time texts compare byte by byte in time order; the null text (all
    // zeros) comes first.
    const auto dateOf = [](const CGrantTicketInfo& ticket) {
        return std::string(ticket.expirationDate.c_str(), ticket.expirationDate.byteSize());
    };
    std::sort(tickets.begin(), tickets.end(), [&](const CGrantTicketInfo& a, const CGrantTicketInfo& b) {
        if (datesFirst)
            return std::make_tuple(dateOf(a), a.amount) < std::make_tuple(dateOf(b), b.amount);
        return std::make_tuple(a.amount, dateOf(a)) < std::make_tuple(b.amount, dateOf(b));
    });
}

} // namespace Zavez::utils::QtZavezUtils
