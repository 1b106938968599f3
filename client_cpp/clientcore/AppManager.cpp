#include "clientcore/AppManager.h"

#include "clientcore/AnalyticsTracker.h"
#include "clientcore/AppManagerHelper.h"
#include "clientcore/FileText.h"
#include "clientcore/MessageBoxes.h"
#include "clientcore/NotificationPump.h"
#include "clientcore/NotificationSink.h"
#include "clientcore/SessionDurationManager.h"
#include "clientcore/Settings.h"
#include "clientcore/SoundProvider.h"

#include "cdm/Servers.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Connection.h"
#include "cdm/Notification.h"
#include "cdm/NotificationType.h"
#include "config/MiniConfig.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinsHolder.h"
#include "gui/base/SkinsManager.h"
#include "hol/base/logging/Logger.h"
#include "platform/AppStateWatcher.h"
#include "platform/SecretStore.h"
#include "scl/ui/BannerNavigation.h"
#include "utils/ZavezFormatter.h"
#include "valuetext/ValueTextConverters.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

using hol::base::CStringUtf8;

namespace Zavez::cc
{

namespace
{

hol::base::logging::CLogger s_log("CC.AppManager");

const char* const kLastSessionAuth = "LastSessionAuth";
constexpr auto kAppWillBeClosedPause = std::chrono::milliseconds(500);
// Custom sounds changed (the sound options page saved them).
constexpr cdm::NotificationType kCustomSoundsChanged = 77;

CStringUtf8 clientIni()
{
    return getAppDataPath() + "Client.ini";
}

void readWebSocketsSwitch()
{
    cdm::setWebSocketsEnabled(
        CSettings(clientIni()).getBool("Connection/EnableWebSockets", cdm::webSocketsEnabled()));
}

} // namespace

std::vector<CStringUtf8> roomWebHosts(const CMiniConfig& config)
{
    std::vector<CStringUtf8> hosts;
    for (const CMiniConfig::HttpEndpointGroup& group : config.getHttpEndpoints())
        for (const CMiniConfig::HttpEndpoint& endpoint : group.endpoints)
        {
            const CStringUtf8 address = CMiniConfig::buildEndpointUrl(endpoint.url, CStringUtf8());
            const QUrl url(QString::fromUtf8(address.c_str(), static_cast<int>(address.byteSize())),
                           QUrl::StrictMode);
            if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") || url.host().isEmpty())
                continue;
            const QByteArray host = url.host().toLower().toUtf8();
            const CStringUtf8 text(host.constData());
            if (std::find(hosts.begin(), hosts.end(), text) == hosts.end())
                hosts.push_back(text);
        }
    return hosts;
}

CAppManager* CAppManager::instance = nullptr;
const char* const kDefaultLobbyAddress = "127.0.0.1";
CStringUtf8 platformName;

CAppManager::CAppManager(IAppManagerHelper* helper) : m_helper(helper)
{
    m_libraryInitializer.add(new hol::base::config::CSocketInitializer, true);
    m_libraryInitializer.add(new hol::base::config::CSSLInitializer, true);
    m_libraryInitializer.add(new hol::base::config::CLegacyInit, true);
    // The application's master copy of the game options.
    gui::CGameOptionsHolder::setApplicationOptions(this);
}

CAppManager::~CAppManager()
{
    if (gui::CGameOptionsHolder::applicationOptions() == this)
        gui::CGameOptionsHolder::setApplicationOptions(nullptr);
    m_sessionDurationManager.reset();
    utils::ZavezFormatter::setDisplayMoneyTypeSource(nullptr);
    delete m_stateWatcher;
    delete m_sink;
    delete m_pump;
    delete m_dataModel;
}

bool CAppManager::isPortraitRequested()
{
    // Desktop windows are never turned: only an explicit request counts.
    return CSimpleAppManager::isPortraitRequested();
}

bool CAppManager::startApp(bool installContent_, bool withLobbyAddress)
{
    if (!m_libraryInitializer.isInitialized())
        m_libraryInitializer.initializeAll();
    if (!CSimpleAppManager::startApp(installContent_, withLobbyAddress))
        return false;
    createDataModel(withLobbyAddress);
    loadGameOptions();
    applyHandHistorySettings();
    HOL_LOG_INFO(s_log, "The app manager has been started.");
    return true;
}

void CAppManager::createDataModel(bool withLobbyAddress)
{
    readWebSocketsSwitch();
    // No certificates are compiled in: the connections present none and
    // trust the system's store.
    const CStringUtf8 clientCertificate = readFileText(":/certs/client.crt");
    const CStringUtf8 caCertificate = readFileText(":/certs/ca.crt");

    adoptDataModel(withLobbyAddress
                       ? new cdm::CClientDataModel(readLobbyAddress(), clientCertificate, caCertificate)
                       : new cdm::CClientDataModel(clientCertificate, caCertificate));
}

void CAppManager::adoptDataModel(cdm::CClientDataModel* dataModel)
{
    m_sessionDurationManager.reset();
    delete m_sink;
    m_sink = nullptr;
    delete m_pump;
    m_pump = nullptr;
    delete m_dataModel;
    m_dataModel = dataModel;
    m_dataModel->setClientPingEnabled(true);
    // Every money text of the client follows the player's display currency.
    cdm::CClientDataModel* model = m_dataModel;
    utils::ZavezFormatter::setDisplayMoneyTypeSource([model] { return model->getDisplayMoneyType(); });
    m_pump = new CNotificationPump(m_dataModel, false);
    m_sink = new CNotificationSink(m_dataModel, m_pump, true);
    m_sink->attachNotifications(this);
    m_dataModel->setSessionAuth(getLastSessionAuth());
    delete m_stateWatcher;
    m_stateWatcher = new QtAppStateWatcher;
    m_sessionDurationManager = std::make_unique<CSessionDurationManager>(
        m_dataModel, static_cast<const IQueuedNotificationSink*>(this));
}

void CAppManager::stopApp()
{
    HOL_LOG_INFO(s_log, "The app manager is being stopped");
    delete m_stateWatcher;
    m_stateWatcher = nullptr;
    delete m_sink;
    m_sink = nullptr;
    if (m_dataModel != nullptr)
    {
        m_dataModel->requestAppWillBeClosed(static_cast<IQueuedNotificationSink*>(this));
        std::this_thread::sleep_for(kAppWillBeClosedPause);
    }
    CSimpleAppManager::stopApp();
    m_sessionDurationManager.reset();
    delete m_pump;
    m_pump = nullptr;
    utils::ZavezFormatter::setDisplayMoneyTypeSource(nullptr);
    delete m_dataModel;
    m_dataModel = nullptr;
    if (m_libraryInitializer.isInitialized() && !m_libraryInitializer.isShutDown())
        m_libraryInitializer.shutdownAll();
}

void CAppManager::saveLocale()
{
    CSimpleAppManager::saveLocale();
    if (m_dataModel == nullptr)
        return;
    queueLocaleChanged();
    // ClientVersion carries the language.
    m_dataModel->requestClientVersion();
}

void CAppManager::queueLocaleChanged()
{
    auto notification = std::make_unique<cdm::CNotification>(cdm::ntLocaleChanged);
    notification->setTag(gui::CNLSDictionary::instance().getPrefix());
    m_dataModel->notifications().push(std::move(notification));
}

void CAppManager::checkVersion()
{
    CSimpleAppManager::checkVersion();
    // The updater's check of its file list joins with the updater.
}

void CAppManager::loadStrings()
{
    CSimpleAppManager::loadStrings();
    // The converters' texts come from the loaded strings.
    Zavez::registerValueTextConverters();
}

void CAppManager::loadSkins()
{
    CSimpleAppManager::loadSkins();
    const bool chinese = gui::separateChineseTableSkins;
    gui::CClientTableSkinsManager& tables = gui::CClientTableSkinsManager::Instance();
    gui::CClientTableSkinsManager& chineseTables = gui::CClientTableSkinsManager::ChineseInstance();
    gui::CClientTableBackgroundSkinsManager& backgrounds =
        gui::CClientTableBackgroundSkinsManager::Instance();
    gui::CClientFeltSkinsManager& felts = gui::CClientFeltSkinsManager::Instance();
    gui::CClientCardsSkinsManager& cards = gui::CClientCardsSkinsManager::Instance();
    gui::CClientCardBackSkinsManager& cardBacks = gui::CClientCardBackSkinsManager::Instance();

    tables.AddSkinsManager(0);
    if (chinese)
        chineseTables.AddSkinsManager(0);
    backgrounds.AddSkinsManager(0);
    felts.AddSkinsManager(0);
    cards.AddSkinsManager(0);
    cardBacks.AddSkinsManager(0);

    const CStringUtf8 content = getAppDataPath();
    const CStringUtf8 tableSkin = gui::CSkinsHolder::GetTableSkins().defaultSkinPath();
    loadSkinOrLog(*tables.GetSkinsManager(0), content, tableSkin);
    if (chinese)
        loadSkinOrLog(*chineseTables.GetSkinsManager(0), content, tableSkin);
    loadSkinOrLog(*backgrounds.GetSkinsManager(0), content,
                  gui::CSkinsHolder::GetTableBackgroundSkins().defaultSkinPath());
    loadSkinOrLog(*felts.GetSkinsManager(0), content, gui::CSkinsHolder::GetFeltSkins().defaultSkinPath());
    loadSkinOrLog(*cards.GetSkinsManager(0), content, gui::CSkinsHolder::GetCardsSkins().defaultSkinPath());
    loadSkinOrLog(*cardBacks.GetSkinsManager(0), content,
                  gui::CSkinsHolder::GetCardBackSkins().defaultSkinPath());

    // The skin strings of every table-related skin follow the language.
    const CStringUtf8 language = gui::CNLSDictionary::instance().getPrefix();
    tables.SetPrefixForAll(language);
    if (chinese)
        chineseTables.SetPrefixForAll(language);
    backgrounds.SetPrefixForAll(language);
    felts.SetPrefixForAll(language);
    cards.SetPrefixForAll(language);
    cardBacks.SetPrefixForAll(language);
}

void CAppManager::processNotification(const cdm::CNotification* notification)
{
    // The whole-client handling of each kind joins here as its windows come.
    switch (notification->kind)
    {
    case cdm::ntReady:
        // The server's configuration now gives the defaults.
        loadGameOptions();
        // The server's client configuration is in: pages of the room's own
        // hosts may now send the client commands.
        if (m_dataModel != nullptr)
            scl::setTrustedBannerHosts(roomWebHosts(m_dataModel->miniConfig()));
        break;
    case kCustomSoundsChanged:
        for (CCustomSound& customSound : getSoundProvider().customSounds())
            customSound.load();
        break;
    default:
        break;
    }
}

IAnalyticsTracker* CAppManager::loggedInTracker() const
{
    if (m_analytics == nullptr || m_dataModel == nullptr || !m_dataModel->servers().isLoggedIn())
        return nullptr;
    return m_analytics.get();
}

void CAppManager::setAnalyticsTracker(std::unique_ptr<IAnalyticsTracker> tracker)
{
    m_analytics = std::move(tracker);
}

void CAppManager::trackScreenView(const CStringUtf8& screenName)
{
    if (IAnalyticsTracker* tracker = loggedInTracker())
        tracker->trackScreenView(m_analyticsUserId, screenName);
}

void CAppManager::trackChatMessageSent()
{
    if (IAnalyticsTracker* tracker = loggedInTracker())
        tracker->trackChatSent(m_analyticsUserId);
}

void CAppManager::trackCashierClick()
{
    if (IAnalyticsTracker* tracker = loggedInTracker())
        tracker->trackCashierClick(m_analyticsUserId);
}

void CAppManager::trackOpenAccountClick()
{
    if (IAnalyticsTracker* tracker = loggedInTracker())
        tracker->trackOpenAccountClick(m_analyticsUserId);
}

void CAppManager::trackSitToTable()
{
    if (IAnalyticsTracker* tracker = loggedInTracker())
        tracker->trackSitToTableClick(m_analyticsUserId);
}

CStringUtf8 CAppManager::getLastSessionAuth()
{
    CStringUtf8 secret;
    if (lookupSecret(kLastSessionAuth, secret))
        return secret;
    // A value an older build left in the clear is still read.
    return CSettings().getString(kLastSessionAuth);
}

void CAppManager::setLastSessionAuth(const CStringUtf8& auth)
{
    // Never in the clear: without a secret store the credential is not kept.
    CSettings().remove(kLastSessionAuth);
    if (auth.isEmpty())
        clearSecret(kLastSessionAuth);
    else
        storeSecret(kLastSessionAuth, auth);
}

void CAppManager::requestLogin(const CStringUtf8& login, const CStringUtf8& password,
                               const CStringUtf8& tfaAuth, int32_t tfaType)
{
    if (m_dataModel == nullptr || m_dataModel->servers().isLoggedIn())
        return;
    m_dataModel->requestLogin(login, password, tfaAuth, tfaType, static_cast<IQueuedNotificationSink*>(this));
}

void CAppManager::setLocale(const CStringUtf8& language)
{
    gui::CNLSDictionary::instance().setPrefix(language);
    saveLocale();
}

void CAppManager::reloadContent()
{
    CSimpleAppManager::loadStrings();
    loadSkins();
    readWebSocketsSwitch();
    connectLobby();
}

void CAppManager::connectLobby()
{
    if (m_dataModel != nullptr)
        m_dataModel->setLobbyServer(readLobbyAddress());
}

cdm::CServerAddress CAppManager::readLobbyAddress()
{
    CSettings settings(clientIni());
    return cdm::CServerAddress(settings.getString("Connection/LobbyAddress", kDefaultLobbyAddress),
                               settings.getUInt("Connection/LobbyClientPort", kDefaultLobbyPort));
}

void CAppManager::applyHandHistorySettings()
{
    if (m_dataModel == nullptr)
        return;
    CSettings settings;
    const CStringUtf8 folder = settings.getString("HandsHistoryDir");
    const int32_t days = settings.getInt("HandsHistoryDays", 30);
    const bool save = !folder.isEmpty() && settings.getBool("SaveHandsHistory", false);
    m_dataModel->setHandHistoryOptions(save, folder, days);
}

void CAppManager::setBusyCursor(QObject* owner, bool on)
{
    applyBusyCursor(owner, on);
}

void CAppManager::showInformationMessage(const CStringUtf8& text, const CStringUtf8& caption)
{
    messageBoxes()->information(m_messageParent.data(), text, caption);
}

void CAppManager::showCriticalMessage(const CStringUtf8& text, const CStringUtf8& caption)
{
    messageBoxes()->critical(m_messageParent.data(), text, caption);
}

bool CAppManager::isNearlySameRect(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh,
                                   int tolerance)
{
    return std::abs(ax - bx) <= tolerance && std::abs(ay - by) <= tolerance &&
           std::abs(aw - bw) <= tolerance && std::abs(ah - bh) <= tolerance;
}

} // namespace Zavez::cc
