#pragma once

// Attention requests of the client's windows: a table window calls for the
// player while he works in another program. The desktop is asked through
// IAttentionAlert (the urgency hint that taskbars flash); the requests still
// outstanding are kept in order, as the form layer withdraws them one by one.
// X11 has no way to withdraw an urgency hint: the desktop clears it when the
// window is activated, so withdrawing only drops the request from the list.
// GUI thread only.

#include <cstdint>
#include <vector>

class QWindow;

namespace Zavez::platform
{

// What the desktop says of the application and how it calls the player.
class IAttentionAlert
{
public:
    virtual ~IAttentionAlert() = default;
    virtual bool isApplicationActive() const = 0;
    // Asks the desktop to draw the player to the window until he activates it.
    virtual void alert(QWindow* window) = 0;
};

// The desktop's own answer: the application state and QWindow::alert, which
// sets the urgency hint (what QApplication::alert does for a widget).
class CDesktopAttentionAlert : public IAttentionAlert
{
public:
    bool isApplicationActive() const override;
    void alert(QWindow* window) override;
};

class CAttentionRequests
{
public:
    explicit CAttentionRequests(IAttentionAlert& alert) : m_alert(&alert) {}

    // The one list of the process, over the desktop's alert.
    static CAttentionRequests& shared();

    // on while the application is active: the player is here, every request
    // is forgotten and nothing is asked. on while inactive: the window is
    // alerted and the request listed. off: the last request is dropped.
    void request(bool on, QWindow* window);
    bool isApplicationActive() const { return m_alert->isApplicationActive(); }
    std::size_t outstanding() const { return m_ids.size(); }
    const std::vector<std::uint64_t>& outstandingIds() const { return m_ids; }

    // Tests put a fake in place of the desktop; null gives the desktop back.
    // Answers the alert that was in place.
    IAttentionAlert* replaceAlert(IAttentionAlert* alert);

private:
    IAttentionAlert* m_alert;
    std::vector<std::uint64_t> m_ids;
    std::uint64_t m_lastId = 0;
};

} // namespace Zavez::platform
