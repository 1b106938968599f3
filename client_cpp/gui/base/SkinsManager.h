#pragma once

// Skins managers: the owner of one active skin folder of one kind, with its
// file provider (language variants), its skin loader over the folder's
// res.xml and the skin's own translated strings. The selected folder of each
// kind is kept in the application settings under the kind's key.
//
// The client, loader and client background managers are singletons; the
// table-related kinds live in registries keyed by table identifier, where
// key 0 serves every table without a skin of its own. GUI thread only.

#include "gui/base/NLSDictionary.h"
#include "gui/base/NLSTagProvider.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace Zavez::gui
{

class CSkinsManagerBase
{
public:
    // An empty settings key makes a throw-away loader of one folder:
    // LoadFromSettings then always activates the default folder.
    CSkinsManagerBase(const hol::base::CStringUtf8& settingsKey, const hol::base::CStringUtf8& mainFileName);
    virtual ~CSkinsManagerBase();
    CSkinsManagerBase(const CSkinsManagerBase&) = delete;
    CSkinsManagerBase& operator=(const CSkinsManagerBase&) = delete;

    // Activates the folder: its res.xml, its strings.txt (none is no error:
    // the skin then has no strings of its own). A res.xml that cannot be
    // read or parsed throws the XML error and leaves the active skin whole.
    virtual void SetSkinPath(const hol::base::CStringUtf8& skinFolder);
    // Stores the active folder relative to the content folder (which must
    // hold it) under the settings key.
    virtual void SaveSkinPath(const hol::base::CStringUtf8& contentFolder);
    // Activates the stored folder when it is a skin folder inside the content
    // folder, else the default folder.
    virtual void LoadFromSettings(const hol::base::CStringUtf8& contentFolder,
                                  const hol::base::CStringUtf8& defaultSkinFolder);

    // The active folder; empty before the first activation.
    hol::base::CStringUtf8 GetSkinPath() const;
    hol::base::CStringUtf8 GetMainFilePath() const;
    const hol::base::CStringUtf8& settingsKey() const { return m_settingsKey; }

    CResLoader& resLoader() { return m_loader; }
    const CResLoader& resLoader() const { return m_loader; }
    CNLSDictionary& skinStrings() { return m_skinStrings; }
    const CResFSDataProviderWithNLS& dataProvider() const { return m_provider; }

private:
    CNLSTagProvider m_tagProvider;
    CResFSDataProviderWithNLS m_provider;
    CResLoader m_loader;
    CNLSDictionary m_skinStrings;
    hol::base::CStringUtf8 m_settingsKey;
    hol::base::CStringUtf8 m_mainFileName;
};

class CClientSkinsManagerBase : public CSkinsManagerBase
{
public:
    CClientSkinsManagerBase();
};

// Serves the lobby and every dialog and panel.
class CClientSkinsManager : public CClientSkinsManagerBase
{
public:
    static CClientSkinsManager& Instance();

    // Activates the skin, then reloads the lobby sounds from it.
    void SetSkinPath(const hol::base::CStringUtf8& skinFolder) override;
    // The lobby's sound provider lives above this layer: the application
    // core installs the call that reloads it (none: no sounds to reload).
    static void setLobbySoundsLoader(std::function<void()> loader);
};

class CLoaderSkinsManager : public CClientSkinsManagerBase
{
public:
    static CLoaderSkinsManager& Instance();
};

// The backgrounds of client forms: a skin that does not load leaves the forms
// without a skin background instead of failing.
class CClientBackgroundSkinsManager : public CSkinsManagerBase
{
public:
    CClientBackgroundSkinsManager();
    static CClientBackgroundSkinsManager& Instance();

    void SetSkinPath(const hol::base::CStringUtf8& skinFolder) override;
    bool isLoaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};

// Tables of the Chinese-poker game types take their skins from the Chinese
// registry while this is on; off at start. GUI thread only.
extern bool separateChineseTableSkins;

class CTableSkinsManager : public CSkinsManagerBase
{
public:
    // The Chinese and open-face tables keep their selection under a key of
    // their own.
    CTableSkinsManager(uint32_t tableId, bool chinese);
    uint32_t tableId() const { return m_tableId; }

private:
    uint32_t m_tableId;
};

class CTableBackgroundSkinsManager : public CSkinsManagerBase
{
public:
    CTableBackgroundSkinsManager();
};

class CFeltSkinsManager : public CSkinsManagerBase
{
public:
    CFeltSkinsManager();
};

class CCardsSkinsManager : public CSkinsManagerBase
{
public:
    CCardsSkinsManager();
};

class CCardBackSkinsManager : public CSkinsManagerBase
{
public:
    CCardBackSkinsManager();
};

// Managers of one kind by table identifier; owns them.
template <typename TManager> class CSkinsManagersRegistry
{
public:
    CSkinsManagersRegistry() = default;
    virtual ~CSkinsManagersRegistry() = default;
    CSkinsManagersRegistry(const CSkinsManagersRegistry&) = delete;
    CSkinsManagersRegistry& operator=(const CSkinsManagersRegistry&) = delete;

    // The table's own manager, else that of key 0, else null.
    TManager* GetSkinsManager(uint32_t tableId) const
    {
        auto found = m_managers.find(tableId);
        if (found == m_managers.end())
            found = m_managers.find(0);
        return found != m_managers.end() ? found->second.get() : nullptr;
    }
    // A new manager (no skin active yet) unless the identifier has one.
    void AddSkinsManager(uint32_t tableId)
    {
        if (m_managers.count(tableId) == 0)
            m_managers.emplace(tableId, createManager(tableId));
    }
    // Drops every manager but that of key 0.
    void RemoveCustomSkinsManagers()
    {
        for (auto it = m_managers.begin(); it != m_managers.end();)
            it = it->first != 0 ? m_managers.erase(it) : std::next(it);
    }
    // Every manager, key 0 included, in key order.
    void SetSkinPathForAll(const hol::base::CStringUtf8& skinFolder)
    {
        for (auto& entry : m_managers)
            entry.second->SetSkinPath(skinFolder);
    }
    void SetPrefixForAll(const hol::base::CStringUtf8& languageTag)
    {
        for (auto& entry : m_managers)
            entry.second->skinStrings().setPrefix(languageTag);
    }
    std::vector<TManager*> GetAllSkinsManagers() const
    {
        std::vector<TManager*> all;
        for (const auto& entry : m_managers)
            all.push_back(entry.second.get());
        return all;
    }

protected:
    virtual std::unique_ptr<TManager> createManager(uint32_t tableId) const
    {
        (void)tableId;
        if constexpr (std::is_default_constructible_v<TManager>)
            return std::make_unique<TManager>();
        else
            return nullptr;
    }

private:
    std::map<uint32_t, std::unique_ptr<TManager>> m_managers;
};

class CClientTableSkinsManager : public CSkinsManagersRegistry<CTableSkinsManager>
{
public:
    explicit CClientTableSkinsManager(bool chinese = false) : m_chinese(chinese) {}
    static CClientTableSkinsManager& Instance();
    // The tables of the Chinese and open-face game types.
    static CClientTableSkinsManager& ChineseInstance();
    bool isChinese() const { return m_chinese; }

protected:
    std::unique_ptr<CTableSkinsManager> createManager(uint32_t tableId) const override;

private:
    bool m_chinese;
};

class CClientTableBackgroundSkinsManager : public CSkinsManagersRegistry<CTableBackgroundSkinsManager>
{
public:
    static CClientTableBackgroundSkinsManager& Instance();
};

class CClientFeltSkinsManager : public CSkinsManagersRegistry<CFeltSkinsManager>
{
public:
    static CClientFeltSkinsManager& Instance();
};

class CClientCardsSkinsManager : public CSkinsManagersRegistry<CCardsSkinsManager>
{
public:
    static CClientCardsSkinsManager& Instance();
};

class CClientCardBackSkinsManager : public CSkinsManagersRegistry<CCardBackSkinsManager>
{
public:
    static CClientCardBackSkinsManager& Instance();
};

} // namespace Zavez::gui
