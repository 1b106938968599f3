#pragma once

#include <QObject>

#include <functional>

namespace Zavez::cc
{

// Follows the system's locale: every QEvent::LocaleChange that reaches the
// application runs the callback (the manager's initLocale and saveLocale).
class CPlatformHelper : public QObject
{
public:
    explicit CPlatformHelper(std::function<void()> onLocaleChanged);
    ~CPlatformHelper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onLocaleChanged;
};

// The hook through which a requested screen orientation is applied: a
// desktop window has none.
inline void applyOrientationHook(int) {}

} // namespace Zavez::cc
