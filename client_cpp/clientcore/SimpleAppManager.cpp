#include "clientcore/SimpleAppManager.h"

#include "clientcore/NLSTranslator.h"
#include "clientcore/NetworkClient.h"
#include "clientcore/Settings.h"
#include "clientcore/SoundProvider.h"

#include "cdm/Translator.h"
#include "gui/base/Languages.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/NLSTranslationSource.h"
#include "gui/base/SkinsHolder.h"
#include "gui/base/SkinsManager.h"
#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/config/ConfigManager.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/logging/LoggingManager.h"
#include "hol/base/system/Folder.h"
#include "hol/base/xml/XmlElem.h"
#include "platform/Folders.h"
#include "platform/PlatformHelper.h"
#include "platform/RunningInstanceCheck.h"
#include "platform/UrlOpener.h"
#include "scl/ui/Translation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <tinyxml.h>
#include <utime.h>

using hol::base::CStringUtf8;

namespace Zavez::cc
{

namespace
{

hol::base::logging::CLogger s_log("CC.SimpleAppManager");

const char* const kContentFolder = "content/";
const char* const kProductName = "Solvanta Zavez";

int s_uiIdiom = 0;

QString qpath(const CStringUtf8& path)
{
    return QString::fromUtf8(path.c_str());
}

CStringUtf8 utf8(const QString& text)
{
    return CStringUtf8(text.toUtf8().constData());
}

hol::base::config::CConfigManager& configManager()
{
    static hol::base::config::CConfigManager s_manager;
    return s_manager;
}

void makeFolder(const CStringUtf8& path)
{
    if (!hol::base::system::isDirectory(path) && !hol::base::system::makeDirectories(path))
        throw hol::base::EOSError(CStringUtf8("Cannot create ") + path);
}

// Only whole seconds count: file systems keep finer times than the copies do.
std::time_t modificationSeconds(const QFileInfo& info)
{
    const QDateTime time = info.lastModified();
    return time.isValid() ? static_cast<std::time_t>(time.toSecsSinceEpoch()) : 0;
}

uint32_t revisionOf(const CStringUtf8& text)
{
    try
    {
        return text.toUInt32(10);
    }
    catch (const hol::base::EException&)
    {
        return 0;
    }
}

} // namespace

CSimpleAppManager* CSimpleAppManager::instance = nullptr;

CSimpleAppManager::CSimpleAppManager()
{
    QCoreApplication::setApplicationName(QString::fromUtf8(kProductName));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane Gaming"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("solvanta-zavez.example"));
    // Every client skin made active brings its lobby sounds.
    gui::CClientSkinsManager::setLobbySoundsLoader([] { getSoundProvider().loadSounds(); });
}

CSimpleAppManager::~CSimpleAppManager() = default;

bool CSimpleAppManager::isPortraitRequested()
{
    return instance != nullptr && instance->m_requestedOrientation == 1;
}

bool CSimpleAppManager::startApp(bool installContent_, bool)
{
    CRunningInstanceCheck& running = CRunningInstanceCheck::instance();
    running.check(QCoreApplication::arguments());
    if (running.isOtherInstanceRunning())
    {
        running.activateOtherInstance();
        return false;
    }
    makeFolder(getAppSupportFolderPath());
    makeFolder(getDataFolderPath());
    loadSoundSettings();
    if (installContent_)
        installContent();
    initLogging();
    loadStrings();
    checkVersion();
    loadFonts();
    loadSkins();
    m_platformHelper = std::make_unique<CPlatformHelper>(
        []
        {
            if (CSimpleAppManager::instance != nullptr)
            {
                CSimpleAppManager::instance->initLocale();
                CSimpleAppManager::instance->saveLocale();
            }
        });
    HOL_LOG_INFO(s_log, "The simple app manager has been started.");
    return true;
}

void CSimpleAppManager::stopApp()
{
    HOL_LOG_INFO(s_log, "The simple app manager is being stopped");
    m_networkClient.reset();
    m_fonts.clear();
    m_platformHelper.reset();
    CRunningInstanceCheck::instance().release();
}

void CSimpleAppManager::onFirstWindowShown()
{
    CRunningInstanceCheck::instance().onFirstWindowShown();
}

CNetworkClient* CSimpleAppManager::getNetworkClient()
{
    if (!m_networkClient)
        m_networkClient = std::make_unique<CNetworkClient>();
    return m_networkClient.get();
}

void CSimpleAppManager::setRequestedOrientation(int orientation, bool apply)
{
    if (orientation == m_requestedOrientation)
        return;
    m_requestedOrientation = orientation;
    if (apply)
        applyOrientationHook(orientation);
}

void CSimpleAppManager::removeContent()
{
    // Only the data folder's own content folder is ever deleted whole.
    const QString content = qpath(getAppDataPath());
    QDir folder(content);
    if (folder.exists())
        folder.removeRecursively();
}

void CSimpleAppManager::installContent()
{
    const CStringUtf8 dataFolder = getDataFolderPath();
    const QFileInfoList plainFiles =
        QDir(qpath(dataFolder))
            .entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : plainFiles)
    {
        const QString suffix = file.suffix().toLower();
        if (!file.isSymLink() && (suffix == QLatin1String("html") || suffix == QLatin1String("js")))
            QFile::remove(file.absoluteFilePath());
    }

    const CStringUtf8 content = getAppDataPath();
    const bool contentExisted = hol::base::system::isDirectory(content);
    const uint32_t stored = revisionOf(CSettings().getString("LastRunningRevision", "0"));
    if (stored == kContentRevision)
    {
        if (!contentExisted)
            makeFolder(content);
    }
    else
    {
        CSettings().setString("LastRunningRevision", CStringUtf8::fromUInt32(kContentRevision));
        QDir fonts(qpath(dataFolder + "fonts/"));
        if (fonts.exists())
            fonts.removeRecursively();
        if (contentExisted)
        {
            if (QDir(qpath(content)).canonicalPath() != QDir(qpath(getBundleContentPath())).canonicalPath())
            {
                removeContent();
                makeFolder(content);
            }
        }
        else
        {
            makeFolder(content);
        }
    }
    checkAndInstallFolder(getBundleContentPath(), content);
}

void CSimpleAppManager::checkAndInstallFolder(const CStringUtf8& source, const CStringUtf8& target)
{
    if (!hol::base::system::isDirectory(source))
        return;
    const QFileInfoList entries =
        QDir(qpath(source))
            .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
    {
        const CStringUtf8 name = utf8(entry.fileName());
        const CStringUtf8 from = source + name;
        const CStringUtf8 to = target + name;
        if (entry.isDir())
        {
            makeFolder(to);
            checkAndInstallFolder(withTrailingSlash(from), withTrailingSlash(to));
            continue;
        }
        const QFileInfo existing(qpath(to));
        if (existing.exists())
        {
            const std::time_t sourceTime = modificationSeconds(entry);
            const std::time_t targetTime = modificationSeconds(existing);
            if (sourceTime == 0 || targetTime == 0 || sourceTime <= targetTime)
                continue;
            QFile::remove(qpath(to));
        }
        if (!QFile::copy(qpath(from), qpath(to)))
            throw hol::base::EOSError(CStringUtf8("Cannot copy ") + from + " to\n" + to);
        changeFileModificationTime(to, modificationSeconds(entry));
    }
}

void CSimpleAppManager::changeFileModificationTime(const CStringUtf8& path, std::time_t time)
{
    if (time <= 0)
        return;
    const std::time_t own = modificationSeconds(QFileInfo(qpath(path)));
    if (own == 0 || own == time)
        return;
    utimbuf times{time, time};
    ::utime(path.c_str(), &times);
}

CStringUtf8 logFilePath(const CStringUtf8& suffix)
{
    return getAppSupportFolderPath() + "logs" + "/" + CStringUtf8("log%1.txt").arg(suffix);
}

CStringUtf8 xmlEscaped(const CStringUtf8& text)
{
    // The base escape leaves the apostrophe as it is; here it goes too, so
    // the text is safe in either kind of quotes.
    std::string escaped = text.toXmlEscaped().c_str();
    for (size_t at = escaped.find('\''); at != std::string::npos; at = escaped.find('\'', at))
        escaped.replace(at, 1, "&apos;");
    return CStringUtf8(escaped.c_str());
}

void CSimpleAppManager::initLogging()
{
    const CStringUtf8 logs = getAppSupportFolderPath() + "logs";
    if (!hol::base::system::isDirectory(logs))
        hol::base::system::makeDirectories(logs);
    const CStringUtf8 text =
        CStringUtf8(
            "<config><logging level=\"info\" appenders=\"main\"><appender name=\"main\" type=\"file\" "
            "file-name=\"%1\" truncate=\"true\"/></logging></config>")
            .arg(xmlEscaped(logFilePath(CStringUtf8())));
    hol::base::logging::CLoggingManager& logging = hol::base::logging::CLoggingManager::instance();
    configManager().removeItem(&logging);
    configManager().addItem("Logging subsystem", "/logging", &logging, true, true);
    try
    {
        TiXmlDocument document;
        hol::base::xml::parseDocument(document, text);
        configManager().configure(hol::base::xml::CXmlElem(document.RootElement()));
    }
    catch (...)
    {
        // The start goes on without a log file.
    }
}

void CSimpleAppManager::loadStrings()
{
    gui::CNLSDictionary& dictionary = gui::CNLSDictionary::instance();
    {
        hol::base::system::CMutexLocker lock(dictionary.mutex());
        try
        {
            dictionary.bundle().loadFromFile(getAppDataPath() + "strings.txt");
        }
        catch (const hol::base::EException& e)
        {
            HOL_LOG_ERROR(s_log, CStringUtf8("Cannot load the strings: ") + e.message());
            dictionary.bundle().clear();
        }
    }
    cdm::setTranslator(std::make_shared<CNLSTranslator>());
    // The controls' texts and number formats follow the same dictionary; the
    // source lives as long as the process, as the dictionary does.
    static const gui::CNLSTranslationSource s_translationSource;
    scl::setTranslationSource(&s_translationSource);
    initLocale();
}

CStringUtf8 CSimpleAppManager::systemLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    const QByteArray first = languages.isEmpty() ? QByteArray() : languages.first().toUtf8().left(63);
    return CStringUtf8(first.constData());
}

CStringUtf8 resolveLanguage(const CStringUtf8& configured, const CStringUtf8& system,
                            const CStringUtf8& current)
{
    CStringUtf8 tag = (configured.isEmpty() ? system : configured).trimmed();
    if (tag.length() > 2)
        tag = tag.mid(0, 2);
    tag = tag.toLower();
    const std::vector<gui::CLanguageEntry>& languages = gui::languagesList();
    CStringUtf8 code = current;
    if (!tag.isEmpty())
    {
        for (const gui::CLanguageEntry& entry : languages)
        {
            const CStringUtf8 lower = entry.code.toLower();
            if (lower == tag || (entry.code.isEmpty() && tag == "en") || (lower == "ge" && tag == "ka"))
            {
                code = entry.code;
                break;
            }
        }
    }
    if (code == "en")
        code = CStringUtf8();
    for (const gui::CLanguageEntry& entry : languages)
        if (entry.code == code)
            return code;
    return languages.front().code;
}

void CSimpleAppManager::initLocale()
{
    const CStringUtf8 configured = CSettings(getAppDataPath() + "Client.ini").getString("Settings/locale2");
    gui::CNLSDictionary& dictionary = gui::CNLSDictionary::instance();
    dictionary.setPrefix(resolveLanguage(configured, systemLanguage(), dictionary.getPrefix()));
}

void CSimpleAppManager::saveLocale()
{
    const CStringUtf8 language = gui::CNLSDictionary::instance().getPrefix();
    gui::CClientSkinsManager::Instance().skinStrings().setPrefix(language);
    gui::CClientTableSkinsManager::Instance().SetPrefixForAll(language);
    if (gui::separateChineseTableSkins)
        gui::CClientTableSkinsManager::ChineseInstance().SetPrefixForAll(language);
    CSettings(getAppDataPath() + "Client.ini").setString("Settings/locale2", language);
}

void CSimpleAppManager::checkVersion()
{
    if (QFileInfo::exists(qpath(getAppDataPath() + "Loader.ini")))
        return;
    const CStringUtf8 key("common-string.ask-install-new-version");
    CStringUtf8 question = cdm::translate(key);
    if (question == key)
        question = "A new version of %1 is needed. Download and install it now?";
    throw hol::base::EIncorrectVersionError(question.arg(CStringUtf8(kProductName)));
}

void CSimpleAppManager::loadFonts()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    // A skin font without a face is "Arial"; Debian's family of the same
    // metrics (package fonts-liberation2) draws it on every machine.
    QFont::insertSubstitution(QString::fromLatin1(kDefaultFontFace), QString::fromLatin1(kDefaultFontSubstitute));
    const QString folder = qpath(getBundleResourcePath() + "fonts");
    if (!QDir(folder).exists())
        return;
    QDirIterator walk(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext())
    {
        const QString path = walk.next();
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
        {
            HOL_LOG_ERROR(s_log, utf8(path) + " couldn't be loaded.");
            hol::base::CSentryEvent event(hol::base::CSentryEvent::LevelError, "Font couldn't be loaded");
            event.addExtra("fontName", utf8(path));
            continue;
        }
        HOL_LOG_INFO(s_log, utf8(path) + " loaded.");
        m_fonts.push_back(SavedFont{id, utf8(path)});
    }
}

void CSimpleAppManager::loadSkins()
{
    const CStringUtf8 content = getAppDataPath();
    for (gui::CSkinsList* list :
         {&gui::CSkinsHolder::GetClientSkins(), &gui::CSkinsHolder::GetClientBackgroundSkins(),
          &gui::CSkinsHolder::GetTableSkins(), &gui::CSkinsHolder::GetTableBackgroundSkins(),
          &gui::CSkinsHolder::GetFeltSkins(), &gui::CSkinsHolder::GetCardsSkins(),
          &gui::CSkinsHolder::GetCardBackSkins()})
        gui::CSkinsHolder::ScanSkinFolders(*list, content);
    loadSkinOrLog(gui::CClientSkinsManager::Instance(), content,
                  gui::CSkinsHolder::GetClientSkins().defaultSkinPath());
    // The background manager takes a skin that does not load itself.
    gui::CClientBackgroundSkinsManager::Instance().LoadFromSettings(
        content, gui::CSkinsHolder::GetClientBackgroundSkins().defaultSkinPath());
    const CStringUtf8 language = gui::CNLSDictionary::instance().getPrefix();
    gui::CClientSkinsManager::Instance().skinStrings().setPrefix(language);
    gui::CClientBackgroundSkinsManager::Instance().skinStrings().setPrefix(language);
}

void CSimpleAppManager::loadSkinOrLog(gui::CSkinsManagerBase& manager, const CStringUtf8& contentFolder,
                                      const CStringUtf8& defaultSkinFolder)
{
    try
    {
        manager.LoadFromSettings(contentFolder, defaultSkinFolder);
    }
    catch (const hol::base::EException& e)
    {
        // Content without that kind's skin (or a broken one) leaves the
        // manager without a skin; the forms then draw without one.
        HOL_LOG_ERROR(s_log, CStringUtf8("Cannot load the skin ") + defaultSkinFolder + ": " + e.message());
    }
}

void setUiIdiom(int idiom)
{
    s_uiIdiom = idiom;
    // Skins are read for it: background theme folders, screen shapes.
    gui::setSkinsIdiom(idiom);
}

int getUiIdiom()
{
    return s_uiIdiom;
}

bool isDesktopIdiom()
{
    return s_uiIdiom == 1;
}

bool isPadIdiom()
{
    return s_uiIdiom == 2;
}

bool isPhoneIdiom()
{
    return s_uiIdiom == 3;
}

CStringUtf8 getAppDataPath()
{
    return getDataFolderPath() + kContentFolder;
}

CStringUtf8 getTempImagePath()
{
    return getDataFolderPath() + "tmp-image.jpeg";
}

bool isTableOrientationLockedByDefault()
{
    return true;
}

int getScreenOrientation()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 2;
    const Qt::ScreenOrientation orientation = screen->orientation();
    if (orientation == Qt::PortraitOrientation || orientation == Qt::InvertedPortraitOrientation)
        return 1;
    if (orientation == Qt::PrimaryOrientation)
        return screen->size().width() < screen->size().height() ? 1 : 2;
    return 2;
}

bool isScreenOrientationInverted()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return false;
    const Qt::ScreenOrientation orientation = screen->orientation();
    return orientation == Qt::InvertedPortraitOrientation || orientation == Qt::InvertedLandscapeOrientation;
}

int getUtcOffsetMinutes()
{
    return QDateTime::currentDateTime().offsetFromUtc() / 60;
}

void openExternalUrl(const CStringUtf8& url)
{
    openUrlInBrowser(url);
}

} // namespace Zavez::cc
