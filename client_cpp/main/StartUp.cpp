#include "main/StartUp.h"

#include "main/StandInLobby.h"

#include "clientcore/AppManager.h"
#include "clientcore/MessageBoxes.h"
#include "clientcore/NotificationPump.h"
#include "clientcore/Settings.h"

#include "cdm/ClientDataModel.h"
#include "cdm/Currencies.h"
#include "hol/base/Exception.h"
#include "hol/base/config/SystemEventHandler.h"
#include "hol/base/logging/Logger.h"
#include "platform/Folders.h"
#include "scl/ui/quick/QuickTouchedListView.h"

#include <QApplication>
#include <QFile>
#include <QMetaObject>
#include <QPixmapCache>

using hol::base::CStringUtf8;

namespace Zavez::main
{

namespace
{

hol::base::logging::CLogger s_log("Main");

const char* const kProductName = "Solvanta Zavez";

// Ends the event loop on SIGINT and SIGTERM, so that the client stops in
// order. Called on the signal handler's own thread.
class CQuitOnSignal : public hol::base::config::ISystemEvents
{
public:
    void onTerminateSignal(const CStringUtf8&) override
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, "quit", Qt::QueuedConnection);
    }
    void onHangUpSignal(const CStringUtf8&) override {}
};

QString qpath(const CStringUtf8& path)
{
    return QString::fromUtf8(path.c_str());
}

} // namespace

bool CAppManagerHelper::isCurrencyAllowed(cdm::CClientDataModel* model, int32_t moneyType)
{
    return model == nullptr || !model->currencies().isCurrencyFlagBit9Set(moneyType) ||
           model->isFlaggedCurrencyAllowed();
}

void rotateLogFiles()
{
    const CStringUtf8 folder = cc::getAppSupportFolderPath() + "logs" + "/";
    const char* const suffixes[] = {"3", "2", "1", ""};
    for (int i = 1; i <= 3; ++i)
    {
        const QString older = qpath(folder + CStringUtf8("log%1.txt").arg(CStringUtf8(suffixes[i - 1])));
        const QString newer = qpath(folder + CStringUtf8("log%1.txt").arg(CStringUtf8(suffixes[i])));
        if (QFile::exists(older))
            QFile::remove(older);
        if (QFile::exists(newer) && !QFile::rename(newer, older))
            QFile::copy(newer, older);
    }
}

bool runLoader()
{
    // Without a loader window nothing else would give the model its lobby:
    // it takes the one of the installed Client.ini.
    if (cc::CAppManager::instance != nullptr)
        cc::CAppManager::instance->connectLobby();
    return true;
}

int runClient(int argc, char** argv, const CStartOptions& options)
{
    cc::platformName = "desktop";
    CAppManagerHelper helper;
    int exitCode = 0;
    {
        cc::CAppManager manager(&helper);
        cc::CAppManager::instance = &manager;
        cc::CSimpleAppManager::instance = &manager;
        cc::setUiIdiom(1);

        if (options.beforeApplication)
            options.beforeApplication();
        auto application = std::make_unique<QApplication>(argc, argv);
        if (options.afterApplication)
            options.afterApplication();
        QPixmapCache::setCacheLimit(102400);
        // Widgets forms show their touch lists as the Quick list.
        scl::installQuickListHost();
        rotateLogFiles();

        CQuitOnSignal quitOnSignal;
        if (options.handleSignals)
        {
            hol::base::config::CSystemEventHandler::instance().setListener(&quitOnSignal);
            hol::base::config::CSystemEventHandler::instance().init();
        }

        bool stop = true;
        try
        {
            if (!manager.startApp(true, false))
            {
                exitCode = 2;
                stop = false;
            }
            else
            {
                manager.getNetworkClient();
                if (!runLoader())
                {
                    exitCode = 1;
                }
                else
                {
                    std::unique_ptr<QWidget> lobby =
                        options.makeLobby
                            ? options.makeLobby(manager.getDataModel(), manager.getNotificationPump())
                            : std::make_unique<CStandInLobby>(manager.getDataModel(),
                                                              manager.getNotificationPump());
                    if (!lobby)
                    {
                        exitCode = 1;
                    }
                    else
                    {
                        lobby->show();
                        manager.setMessageParent(lobby.get());
                        manager.onFirstWindowShown();
                        if (options.onLobbyShown)
                            options.onLobbyShown(lobby.get());
                        manager.getNotificationPump()->releaseDelivery();
                        exitCode = application->exec();
                        HOL_LOG_INFO(s_log, CStringUtf8("The event loop ended with ") +
                                                CStringUtf8::fromInt32(exitCode));
                    }
                }
            }
        }
        catch (const hol::base::xml::EXmlException& e)
        {
            HOL_LOG_ERROR(s_log, e.message());
            cc::messageBoxes()->critical(nullptr, e.message(), kProductName);
            exitCode = 1;
        }
        catch (const hol::base::EIncorrectVersionError& e)
        {
            HOL_LOG_ERROR(s_log, e.message());
            if (cc::messageBoxes()->question(nullptr, e.message(), kProductName))
            {
                // The installer's address is a setting of the deployment.
                const CStringUtf8 installer = cc::CSettings().getString("InstallerURL");
                if (installer.isEmpty())
                    HOL_LOG_INFO(s_log, "No installer address is set.");
                else
                    cc::openExternalUrl(installer);
            }
            exitCode = 1;
        }
        catch (const hol::base::EException& e)
        {
            // Any other start failure (a folder or file that cannot be made):
            // told, and the process still stops in order.
            HOL_LOG_ERROR(s_log, e.message());
            cc::messageBoxes()->critical(nullptr, e.message(), kProductName);
            exitCode = 1;
        }

        if (stop)
            manager.stopApp();
        if (options.handleSignals)
            hol::base::config::CSystemEventHandler::instance().setListener(nullptr);
        cc::CAppManager::instance = nullptr;
        cc::CSimpleAppManager::instance = nullptr;
        application.reset();
    }
    return exitCode;
}

} // namespace Zavez::main
