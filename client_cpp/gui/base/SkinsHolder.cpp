#include "gui/base/SkinsHolder.h"

#include "gui/base/FilePaths.h"
#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/system/File.h"
#include "hol/base/system/Folder.h"
#include "hol/base/xml/XmlElem.h"

#include <tinyxml.h>

#include <algorithm>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

hol::base::logging::CLogger s_log("Zavez.Gui.CSkinsHolder");

CStringUtf8 readDescriptionText(const CStringUtf8& path)
{
    hol::base::system::CFile file(path, hol::base::system::CFile::ReadOnly);
    std::string bytes;
    char buffer[4096];
    for (size_t count = file.read(buffer, sizeof buffer); count > 0; count = file.read(buffer, sizeof buffer))
        bytes.append(buffer, count);
    // Validates the UTF-8: a broken sequence throws here, before the parser.
    return CStringUtf8(bytes.data(), bytes.size());
}

} // namespace

CSkinsList::CSkinsList(const CStringUtf8& kindFolderName)
    : m_kindFolder(joinPath("skins", kindFolderName)), m_defaultSkinName("base")
{
}

CStringUtf8 CSkinsList::defaultSkinPath() const
{
    return joinPath(joinPath(m_rootFolder, m_kindFolder), m_defaultSkinName);
}

CSkinsList& CSkinsHolder::GetClientSkins()
{
    static CSkinsList s_list("client");
    return s_list;
}

CSkinsList& CSkinsHolder::GetClientBackgroundSkins()
{
    static CSkinsList s_list("client_background");
    return s_list;
}

CSkinsList& CSkinsHolder::GetTableSkins()
{
    static CSkinsList s_list("table");
    return s_list;
}

CSkinsList& CSkinsHolder::GetTableBackgroundSkins()
{
    static CSkinsList s_list("table_background");
    return s_list;
}

CSkinsList& CSkinsHolder::GetFeltSkins()
{
    static CSkinsList s_list("felt");
    return s_list;
}

CSkinsList& CSkinsHolder::GetCardsSkins()
{
    static CSkinsList s_list("cards");
    return s_list;
}

CSkinsList& CSkinsHolder::GetCardBackSkins()
{
    static CSkinsList s_list("card_back");
    return s_list;
}

void CSkinsHolder::ScanSkinFolders(CSkinsList& list, const CStringUtf8& rootFolder)
{
    list.m_skins.clear();
    list.m_rootFolder = rootFolder;
    const CStringUtf8 folder = joinPath(joinPath(rootFolder, list.m_kindFolder), CStringUtf8());
    for (hol::base::system::CDirIterator entry(folder); !entry.atEnd(); entry.next())
    {
        const CStringUtf8& name = entry.name();
        if (name == "." || name == ".." || !hol::base::system::isSubDirectory(folder, name))
            continue;
        const CStringUtf8 skinFolder = joinPath(folder, name);
        try
        {
            ReadSkinDescription(list, skinFolder);
        }
        catch (const hol::base::EException& e)
        {
            // One broken skin must not cost the player the others.
            HOL_LOG_WARN(s_log, CStringUtf8("Skipping the skin ") + skinFolder + ": " + e.message());
        }
    }
    CStringUtf8 defaultEnding("/");
    defaultEnding += list.m_defaultSkinName;
    std::sort(list.m_skins.begin(), list.m_skins.end(),
              [&defaultEnding](const CSkinDescription& a, const CSkinDescription& b)
              {
                  const bool aDefault = a.path.endsWith(defaultEnding);
                  const bool bDefault = b.path.endsWith(defaultEnding);
                  if (aDefault != bDefault)
                      return aDefault;
                  return a.path < b.path;
              });
}

void CSkinsHolder::ReadSkinDescription(CSkinsList& list, const CStringUtf8& skinFolder)
{
    const CStringUtf8 path = joinPath(skinFolder, "description.xml");
    if (!cachedFileExists(path))
        return;
    TiXmlDocument document;
    hol::base::xml::parseDocument(document, readDescriptionText(path));
    const hol::base::xml::CXmlElem root(document.RootElement());
    CSkinDescription description;
    description.path = skinFolder;
    description.title = root.childByPath("/title").attribute("value").value();
    description.setup = root.childByPath("/setup").attribute("src").value();
    list.m_skins.push_back(std::move(description));
}

int CSkinsHolder::FindSkin(const CSkinsList& list, const CStringUtf8& skinPath)
{
    const CStringUtf8 wanted = skinPath.toLower();
    for (size_t i = 0; i < list.m_skins.size(); ++i)
        if (list.m_skins[i].path.toLower() == wanted)
            return static_cast<int>(i);
    return -1;
}

bool CSkinsHolder::IsPartOfSkin(const CStringUtf8& path, const CStringUtf8& contentPath)
{
    CStringUtf8 folder = contentPath;
    if (!folder.endsWith("/") && !folder.endsWith("\\"))
        folder.appendAscii('/');
    return path.startsWith(folder);
}

bool CSkinsHolder::IsSkinFolder(const CStringUtf8& folder)
{
    return cachedFileExists(joinPath(folder, "res.xml"));
}

CStringUtf8 CSkinsHolder::GetPreviewPath(const CStringUtf8& skinFolder)
{
    return joinPath(skinFolder, "preview.png");
}

CStringUtf8 CSkinsHolder::GetLogoPath(const CStringUtf8& skinFolder)
{
    return joinPath(skinFolder, "logo.png");
}

CStringUtf8 CSkinsHolder::GetParentLogoPath(const CStringUtf8& skinFolder)
{
    return joinPath(skinFolder, "../logo.png");
}

} // namespace Zavez::gui
