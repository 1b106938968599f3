#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using hol::base::CStringUtf8;

namespace Zavez::cc
{

namespace
{

CStringUtf8 utf8(const QString& text)
{
    return CStringUtf8(text.toUtf8().constData());
}

CStringUtf8 location(QStandardPaths::StandardLocation kind)
{
    return withTrailingSlash(utf8(QStandardPaths::writableLocation(kind)));
}

CStringUtf8 programFolder()
{
    // Without an application object there is no program path to ask for;
    // the working folder stands in (tools that never show a window).
    if (QCoreApplication::instance() == nullptr)
        return withTrailingSlash(utf8(QDir::currentPath()));
    return withTrailingSlash(utf8(QCoreApplication::applicationDirPath()));
}

} // namespace

CStringUtf8 withTrailingSlash(const CStringUtf8& path)
{
    if (path.isEmpty() || path.endsWith("/"))
        return path;
    return path + "/";
}

CStringUtf8 getAppSupportFolderPath()
{
    return location(QStandardPaths::GenericDataLocation) + "Solvanta Zavez/";
}

CStringUtf8 getDataFolderPath()
{
    return location(QStandardPaths::GenericCacheLocation) + "DovovudaVavaz/";
}

CStringUtf8 getBundleResourcePath()
{
    const QByteArray overridden = qgetenv("ZAVEZ_RESOURCE_DIR");
    if (!overridden.isEmpty())
        return withTrailingSlash(CStringUtf8(overridden.constData()));
    return withTrailingSlash(
        utf8(QDir::cleanPath(QString::fromUtf8((programFolder() + "../share/solvanta-zavez").c_str()))));
}

CStringUtf8 getBundleContentPath()
{
    return getBundleResourcePath() + "content/";
}

CStringUtf8 getBundleFolderPath()
{
    return programFolder();
}

CStringUtf8 getBundlePath()
{
    return programFolder();
}

} // namespace Zavez::cc
