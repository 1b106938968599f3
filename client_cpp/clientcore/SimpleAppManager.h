#pragma once

#include "hol/base/StringUtf8.h"

#include <ctime>
#include <memory>
#include <vector>

namespace Zavez::gui
{
class CSkinsManagerBase;
}

namespace Zavez::cc
{

class CNetworkClient;
class CPlatformHelper;

// A font offered to Qt at start.
struct SavedFont
{
    int fontId = -1;
    hol::base::CStringUtf8 path;
};

// The built-in revision of the bundled content: a different stored revision
// reinstalls it.
constexpr uint32_t kContentRevision = 156571;

// The control library's default face and the installed family that stands
// in for it from the start on.
constexpr const char* kDefaultFontFace = "Arial";
constexpr const char* kDefaultFontSubstitute = "Liberation Sans";

// The base of the application manager: everything before a server is
// involved. The application's identity towards Qt, the two folders and the
// installation of the bundled content, logging, the translated strings and
// the interface language, the fonts, the check that the content belongs to a
// loader-managed installation and the HTTP client.
class CSimpleAppManager
{
public:
    // The one manager seen as the base; set by the start function.
    static CSimpleAppManager* instance;

    CSimpleAppManager();
    virtual ~CSimpleAppManager();
    CSimpleAppManager(const CSimpleAppManager&) = delete;
    CSimpleAppManager& operator=(const CSimpleAppManager&) = delete;

    virtual bool isPortraitRequested();
    // False when another copy of the client runs (it is asked to come to
    // the front). Folder, copy and version errors reach the caller.
    virtual bool startApp(bool installContent, bool withLobbyAddress);
    virtual void stopApp();
    virtual void onFirstWindowShown();
    virtual void initLocale();
    virtual void saveLocale();
    virtual void removeContent();
    virtual void checkVersion();
    virtual void initLogging();
    virtual void loadStrings();
    virtual void loadFonts();
    virtual void loadSkins();

    CNetworkClient* getNetworkClient();
    void setRequestedOrientation(int orientation, bool apply);
    int requestedOrientation() const { return m_requestedOrientation; }
    const std::vector<SavedFont>& fonts() const { return m_fonts; }

    void installContent();
    // A recursive copy that keeps the newer copies at the destination.
    static void checkAndInstallFolder(const hol::base::CStringUtf8& source,
                                      const hol::base::CStringUtf8& target);
    static void changeFileModificationTime(const hol::base::CStringUtf8& path, std::time_t time);

protected:
    // The first of the system's preferred languages (tests replace it).
    virtual hol::base::CStringUtf8 systemLanguage();
    // The player's stored skin of the manager's kind, else the default one;
    // a skin that does not load is logged and the start goes on.
    static void loadSkinOrLog(gui::CSkinsManagerBase& manager, const hol::base::CStringUtf8& contentFolder,
                              const hol::base::CStringUtf8& defaultSkinFolder);

private:
    std::unique_ptr<CNetworkClient> m_networkClient;
    int m_requestedOrientation = 0;
    std::vector<SavedFont> m_fonts;
    std::unique_ptr<CPlatformHelper> m_platformHelper;
};

// The language chosen from "Settings/locale2" (or, when empty, the system's
// language) among the selectable languages; `current` when nothing matches.
hol::base::CStringUtf8 resolveLanguage(const hol::base::CStringUtf8& configured,
                                       const hol::base::CStringUtf8& system,
                                       const hol::base::CStringUtf8& current);

// The device idiom: 1 desktop, 2 pad, 3 phone, 0 not set.
void setUiIdiom(int idiom);
int getUiIdiom();
bool isDesktopIdiom();
bool isPadIdiom();
bool isPhoneIdiom();

// Data folder + "content/": the installed content.
hol::base::CStringUtf8 getAppDataPath();
hol::base::CStringUtf8 getTempImagePath();
// 1 portrait, 2 landscape.
int getScreenOrientation();
// The default of a new game options holder's table orientation lock.
bool isTableOrientationLockedByDefault();
bool isScreenOrientationInverted();
// Local wall-clock time minus UTC, in whole minutes (east is positive).
int getUtcOffsetMinutes();
// Opens an http or https address in the system's browser.
void openExternalUrl(const hol::base::CStringUtf8& url);

// "log%1.txt" in the logs folder of the application-support folder.
hol::base::CStringUtf8 logFilePath(const hol::base::CStringUtf8& suffix);
// The text with the five XML special characters (and line breaks) escaped.
hol::base::CStringUtf8 xmlEscaped(const hol::base::CStringUtf8& text);

} // namespace Zavez::cc
