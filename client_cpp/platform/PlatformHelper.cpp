#include "platform/PlatformHelper.h"

#include <QCoreApplication>
#include <QEvent>

namespace Zavez::cc
{

CPlatformHelper::CPlatformHelper(std::function<void()> onLocaleChanged)
    : m_onLocaleChanged(std::move(onLocaleChanged))
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
}

CPlatformHelper::~CPlatformHelper()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool CPlatformHelper::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends the change to the application object and to every widget;
    // one call per change is enough.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance() && m_onLocaleChanged)
        m_onLocaleChanged();
    return QObject::eventFilter(watched, event);
}

} // namespace Zavez::cc
