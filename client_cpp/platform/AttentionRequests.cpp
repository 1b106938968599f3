#include "platform/AttentionRequests.h"

#include <QGuiApplication>
#include <QWindow>

namespace Zavez::platform
{

namespace
{

CDesktopAttentionAlert& desktopAlert()
{
    static CDesktopAttentionAlert alert;
    return alert;
}

} // namespace

bool CDesktopAttentionAlert::isApplicationActive() const
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void CDesktopAttentionAlert::alert(QWindow* window)
{
    // 0: until the window is activated.
    if (window)
        window->alert(0);
}

CAttentionRequests& CAttentionRequests::shared()
{
    static CAttentionRequests requests(desktopAlert());
    return requests;
}

void CAttentionRequests::request(bool on, QWindow* window)
{
    if (!on)
    {
        if (!m_ids.empty())
            m_ids.pop_back();
        return;
    }
    if (m_alert->isApplicationActive())
    {
        m_ids.clear();
        return;
    }
    m_alert->alert(window);
    m_ids.push_back(++m_lastId);
}

IAttentionAlert* CAttentionRequests::replaceAlert(IAttentionAlert* alert)
{
    IAttentionAlert* previous = m_alert;
    m_alert = alert ? alert : &desktopAlert();
    return previous;
}

} // namespace Zavez::platform
