#include "platform/AppStateWatcher.h"

#include "hol/base/StringUtf8.h"
#include "hol/base/logging/Logger.h"

#include <QGuiApplication>

namespace Zavez::cc
{

namespace
{
hol::base::logging::CLogger s_log("CC.AppStateWatcher");
}

QtAppStateWatcher::QtAppStateWatcher()
{
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                &QtAppStateWatcher::applicationStateChangedSlot);
}

QtAppStateWatcher::~QtAppStateWatcher()
{
    disconnect();
}

void QtAppStateWatcher::applicationStateChangedSlot(Qt::ApplicationState state)
{
    HOL_LOG_INFO(s_log, hol::base::CStringUtf8("Application state changed: ") +
                            hol::base::CStringUtf8::fromInt32(static_cast<int32_t>(state)));
}

} // namespace Zavez::cc
