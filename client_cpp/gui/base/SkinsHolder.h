#pragma once

#include "hol/base/StringUtf8.h"

#include <vector>

namespace Zavez::gui
{

// One listed skin: its folder as the scan found it, its title and the
// "setup" source of its description.xml.
struct CSkinDescription
{
    hol::base::CStringUtf8 path;
    hol::base::CStringUtf8 title;
    hol::base::CStringUtf8 setup;
};

// The skins of one kind, "base" first, then in byte order of their paths.
class CSkinsList
{
public:
    // The kind's folder name under "skins" ("client", "table", ...).
    explicit CSkinsList(const hol::base::CStringUtf8& kindFolderName);

    const std::vector<CSkinDescription>& skins() const { return m_skins; }
    // The folder last scanned under; empty before the first scan.
    const hol::base::CStringUtf8& rootFolder() const { return m_rootFolder; }
    const hol::base::CStringUtf8& kindFolder() const { return m_kindFolder; }
    const hol::base::CStringUtf8& defaultSkinName() const { return m_defaultSkinName; }
    // Root folder, kind folder and default skin name joined.
    hol::base::CStringUtf8 defaultSkinPath() const;

private:
    friend class CSkinsHolder;

    std::vector<CSkinDescription> m_skins;
    hol::base::CStringUtf8 m_rootFolder;
    hol::base::CStringUtf8 m_kindFolder;
    hol::base::CStringUtf8 m_defaultSkinName;
};

// The seven lists of skins and the operations on skin folders. GUI thread.
class CSkinsHolder
{
public:
    static CSkinsList& GetClientSkins();
    static CSkinsList& GetClientBackgroundSkins();
    static CSkinsList& GetTableSkins();
    static CSkinsList& GetTableBackgroundSkins();
    static CSkinsList& GetFeltSkins();
    static CSkinsList& GetCardsSkins();
    static CSkinsList& GetCardBackSkins();

    // Refills the list from the kind folder under the root folder. A skin
    // whose description.xml cannot be read is left out with a warning.
    static void ScanSkinFolders(CSkinsList& list, const hol::base::CStringUtf8& rootFolder);
    // Appends the folder's description when it has a description.xml;
    // throws the file, text or XML error when that file is unusable.
    static void ReadSkinDescription(CSkinsList& list, const hol::base::CStringUtf8& skinFolder);
    // The index of the entry whose path equals the given one in ASCII case,
    // or -1.
    static int FindSkin(const CSkinsList& list, const hol::base::CStringUtf8& skinPath);
    // True when the path lies inside the content folder (not the folder itself).
    static bool IsPartOfSkin(const hol::base::CStringUtf8& path, const hol::base::CStringUtf8& contentPath);
    // True when the folder holds res.xml.
    static bool IsSkinFolder(const hol::base::CStringUtf8& folder);
    static hol::base::CStringUtf8 GetPreviewPath(const hol::base::CStringUtf8& skinFolder);
    static hol::base::CStringUtf8 GetLogoPath(const hol::base::CStringUtf8& skinFolder);
    // The kind folder's logo, which serves skins without their own.
    static hol::base::CStringUtf8 GetParentLogoPath(const hol::base::CStringUtf8& skinFolder);
};

} // namespace Zavez::gui
