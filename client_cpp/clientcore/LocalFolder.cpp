#include "clientcore/LocalFolder.h"

#include "logic/TextUtils.h"

#include "hol/base/Exception.h"
#include "hol/base/system/Folder.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>

using hol::base::CStringUtf8;
using hol::base::EOSError;

namespace Zavez::cc
{

namespace
{

QString localText(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.byteSize()));
}

CStringUtf8 utf8Text(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), bytes.size());
}

QStringList splitOnSeparators(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text.split(QLatin1Char('/'));
}

// An absolute name, or one that climbs with "..", would leave the folder.
void checkStaysInside(const CStringUtf8& name)
{
    const QString text = localText(name);
    bool inside = !text.startsWith(QLatin1Char('/')) && !text.startsWith(QLatin1Char('\\'));
    for (const QString& part : splitOnSeparators(text))
        inside = inside && part != QLatin1String("..");
    if (!inside)
        throw EOSError(CStringUtf8("Invalid file name - '") + name + "'");
}

void makeFolder(const CStringUtf8& folder)
{
    if (!hol::base::system::isDirectory(folder) && !hol::base::system::makeDirectories(folder))
        throw EOSError(CStringUtf8("Cannot create directory - ") + folder);
}

CLocalFolder& storedAvatarsFolder()
{
    static CLocalFolder s_folder;
    return s_folder;
}

} // namespace

CLocalFolder::CLocalFolder(const CStringUtf8& path) : m_path(path)
{
    if (!hol::base::system::isDirectory(path))
        throw EOSError(CStringUtf8("Directory doesn't exist - '") + path + "'");
    if (!m_path.isEmpty() && !m_path.endsWith("/"))
        m_path += "/";
}

CStringUtf8 makeLocalFilePath(const CLocalFolder& folder, const CStringUtf8& name, bool mustExist)
{
    checkStaysInside(name);
    QString directory = QFileInfo(localText(name)).path();
    directory.remove(QLatin1Char('.'));
    directory.remove(QLatin1Char('/'));
    CStringUtf8 path;
    if (!directory.isEmpty())
    {
        path = folder.path() + name;
        makeFolder(utf8Text(QFileInfo(localText(path)).path()));
    }
    else
    {
        path = hashedSubfolderPath(folder, crc32(name.c_str(), name.byteSize())) + name;
    }
    if (mustExist && !QFileInfo(localText(path)).isFile())
        return CStringUtf8();
    return path;
}

CStringUtf8 hashedSubfolderPath(const CLocalFolder& folder, uint32_t hash)
{
    char sub[8];
    std::snprintf(sub, sizeof(sub), "%03u", static_cast<unsigned>(hash >> 26));
    const CStringUtf8 path = folder.path() + sub;
    makeFolder(path);
    return path + "/";
}

void initAvatarsFolder(const CStringUtf8& dataFolder)
{
    CStringUtf8 path = dataFolder;
    if (!path.isEmpty() && !path.endsWith("/"))
        path += "/";
    path += "avatars";
    if (!hol::base::system::isDirectory(path) && !hol::base::system::makeDirectories(path))
        throw EOSError(CStringUtf8("Cannot create ") + path);
    setAvatarsFolder(CLocalFolder(path));
}

void setAvatarsFolder(const CLocalFolder& folder)
{
    storedAvatarsFolder() = folder;
}

const CLocalFolder& avatarsFolder()
{
    return storedAvatarsFolder();
}

} // namespace Zavez::cc
