#pragma once

namespace Zavez::gui
{

// The one process-wide queue of table windows that want the player's
// attention. So far it carries the player's "AutoOpenTable" choice, which
// the application manager copies in when it loads or changes the option;
// the queued windows join with the table windows. GUI thread only.
class CForegroundQueue
{
public:
    static CForegroundQueue& instance();

    CForegroundQueue(const CForegroundQueue&) = delete;
    CForegroundQueue& operator=(const CForegroundQueue&) = delete;

    void setAutoOpen(bool autoOpen) { m_autoOpen = autoOpen; }
    bool autoOpen() const { return m_autoOpen; }

private:
    CForegroundQueue() = default;

    bool m_autoOpen = true;
};

} // namespace Zavez::gui
