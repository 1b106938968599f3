#include "gui/base/SkinsManager.h"

#include "clientcore/Settings.h"
#include "gui/base/FilePaths.h"
#include "gui/base/SkinsHolder.h"
#include "scl/base/Assert.h"
#include "scl/base/QtText.h"

#include "hol/base/Exception.h"
#include "hol/base/system/Mutex.h"
#include "valuetext/StringBundle.h"

#include <QDir>
#include <QFileInfo>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

const char* const kMainFileName = "res.xml";

std::function<void()>& lobbySoundsLoader()
{
    static std::function<void()> s_loader;
    return s_loader;
}

// True when the folder, with links and ".." resolved, lies strictly inside
// the content folder: a stored setting must not aim the loader elsewhere.
bool liesInside(const CStringUtf8& folder, const CStringUtf8& contentFolder)
{
    const QString inner = QFileInfo(scl::toQString(folder)).canonicalFilePath();
    const QString outer = QFileInfo(scl::toQString(contentFolder)).canonicalFilePath();
    if (inner.isEmpty() || outer.isEmpty())
        return false;
    const QString prefix = outer.endsWith('/') ? outer : outer + '/';
    return inner.startsWith(prefix) && inner.size() > prefix.size();
}

} // namespace

bool separateChineseTableSkins = false;

CSkinsManagerBase::CSkinsManagerBase(const CStringUtf8& settingsKey, const CStringUtf8& mainFileName)
    : m_loader(&m_provider, &m_tagProvider), m_settingsKey(settingsKey), m_mainFileName(mainFileName)
{
}

CSkinsManagerBase::~CSkinsManagerBase() = default;

void CSkinsManagerBase::SetSkinPath(const CStringUtf8& skinFolder)
{
    // Everything is read before anything changes, so a skin that fails to
    // load leaves the active one whole.
    CStringBundle strings;
    try
    {
        strings.loadFromFile(joinPath(skinFolder, "strings.txt"));
    }
    catch (const hol::base::EOSError&)
    {
        strings.clear();
    }
    m_loader.loadFile(joinPath(skinFolder, m_mainFileName));
    m_provider.setRootDir(skinFolder);
    hol::base::system::CMutexLocker lock(m_skinStrings.mutex());
    m_skinStrings.bundle() = std::move(strings);
}

void CSkinsManagerBase::SaveSkinPath(const CStringUtf8& contentFolder)
{
    const CStringUtf8 path = GetSkinPath();
    SCL_ASSERT(CSkinsHolder::IsPartOfSkin(path, contentFolder));
    const CStringUtf8 relative = path.mid(contentFolder.length());
    SCL_ASSERT(!relative.isEmpty());
    if (m_settingsKey.isEmpty())
        return;
    cc::CSettings().setString(m_settingsKey, relative);
}

void CSkinsManagerBase::LoadFromSettings(const CStringUtf8& contentFolder,
                                         const CStringUtf8& defaultSkinFolder)
{
    CStringUtf8 folder;
    if (!m_settingsKey.isEmpty())
    {
        const CStringUtf8 stored = cc::CSettings().getString(m_settingsKey, CStringUtf8());
        if (!stored.isEmpty())
        {
            const CStringUtf8 candidate =
                CSkinsHolder::IsPartOfSkin(stored, contentFolder) ? stored : contentFolder + stored;
            if (liesInside(candidate, contentFolder) && CSkinsHolder::IsSkinFolder(candidate))
                folder = scl::fromQString(QDir::cleanPath(scl::toQString(candidate)));
        }
    }
    if (folder.isEmpty())
        folder = defaultSkinFolder;
    SetSkinPath(folder);
}

CStringUtf8 CSkinsManagerBase::GetSkinPath() const
{
    return m_provider.getRootDir();
}

CStringUtf8 CSkinsManagerBase::GetMainFilePath() const
{
    return joinPath(m_provider.getRootDir(), m_mainFileName);
}

CClientSkinsManagerBase::CClientSkinsManagerBase() : CSkinsManagerBase("SelectedClientSkin", kMainFileName) {}

CClientSkinsManager& CClientSkinsManager::Instance()
{
    static CClientSkinsManager manager;
    return manager;
}

void CClientSkinsManager::SetSkinPath(const CStringUtf8& skinFolder)
{
    CClientSkinsManagerBase::SetSkinPath(skinFolder);
    if (lobbySoundsLoader())
        lobbySoundsLoader()();
}

void CClientSkinsManager::setLobbySoundsLoader(std::function<void()> loader)
{
    lobbySoundsLoader() = std::move(loader);
}

CLoaderSkinsManager& CLoaderSkinsManager::Instance()
{
    static CLoaderSkinsManager manager;
    return manager;
}

CClientBackgroundSkinsManager::CClientBackgroundSkinsManager()
    : CSkinsManagerBase("SelectedBackgroundSkin", kMainFileName)
{
}

CClientBackgroundSkinsManager& CClientBackgroundSkinsManager::Instance()
{
    static CClientBackgroundSkinsManager manager;
    return manager;
}

void CClientBackgroundSkinsManager::SetSkinPath(const CStringUtf8& skinFolder)
{
    try
    {
        CSkinsManagerBase::SetSkinPath(skinFolder);
        m_loaded = true;
    }
    catch (const hol::base::EException&)
    {
        m_loaded = false;
    }
}

CTableSkinsManager::CTableSkinsManager(uint32_t tableId, bool chinese)
    : CSkinsManagerBase(chinese ? "SelectedChineseTableSkin" : "SelectedTableSkin", kMainFileName),
      m_tableId(tableId)
{
}

CTableBackgroundSkinsManager::CTableBackgroundSkinsManager()
    : CSkinsManagerBase("SelectedTableBackgroundSkin", kMainFileName)
{
}

CFeltSkinsManager::CFeltSkinsManager() : CSkinsManagerBase("SelectedFeltSkin", kMainFileName) {}

CCardsSkinsManager::CCardsSkinsManager() : CSkinsManagerBase("SelectedCardsSkin", kMainFileName) {}

CCardBackSkinsManager::CCardBackSkinsManager() : CSkinsManagerBase("SelectedCardBackSkin", kMainFileName) {}

std::unique_ptr<CTableSkinsManager> CClientTableSkinsManager::createManager(uint32_t tableId) const
{
    return std::make_unique<CTableSkinsManager>(tableId, m_chinese);
}

CClientTableSkinsManager& CClientTableSkinsManager::Instance()
{
    static CClientTableSkinsManager registry(false);
    return registry;
}

CClientTableSkinsManager& CClientTableSkinsManager::ChineseInstance()
{
    static CClientTableSkinsManager registry(true);
    return registry;
}

CClientTableBackgroundSkinsManager& CClientTableBackgroundSkinsManager::Instance()
{
    static CClientTableBackgroundSkinsManager registry;
    return registry;
}

CClientFeltSkinsManager& CClientFeltSkinsManager::Instance()
{
    static CClientFeltSkinsManager registry;
    return registry;
}

CClientCardsSkinsManager& CClientCardsSkinsManager::Instance()
{
    static CClientCardsSkinsManager registry;
    return registry;
}

CClientCardBackSkinsManager& CClientCardBackSkinsManager::Instance()
{
    static CClientCardBackSkinsManager registry;
    return registry;
}

} // namespace Zavez::gui
