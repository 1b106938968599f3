#include "gui/base/FilePaths.h"

#include "scl/base/QtText.h"

#include <QDir>
#include <QFileInfo>

#include <unordered_map>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

struct SExistenceCache
{
    std::unordered_map<CStringUtf8, bool> files;
    std::unordered_map<CStringUtf8, bool> folders;
    int32_t enableCount = 0;
};

SExistenceCache& existenceCache()
{
    static SExistenceCache s_cache;
    return s_cache;
}

template <typename TTest>
bool cachedTest(std::unordered_map<CStringUtf8, bool>& answers, const CStringUtf8& path, TTest test)
{
    const bool active = existenceCache().enableCount > 0;
    if (active)
    {
        const auto found = answers.find(path);
        if (found != answers.end())
            return found->second;
    }
    const bool exists = test(scl::toQString(path));
    if (active)
        answers.emplace(path, exists);
    return exists;
}

} // namespace

CStringUtf8 joinPath(const CStringUtf8& folder, const CStringUtf8& name)
{
    QString joined = QDir::toNativeSeparators(scl::toQString(folder));
    const QString tail = QDir::toNativeSeparators(scl::toQString(name));
    const QChar separator = QDir::separator();
    if (!joined.isEmpty() && !joined.endsWith(separator) && !tail.startsWith(separator))
        joined += separator;
    joined += tail;
    return scl::fromQString(QDir::fromNativeSeparators(joined));
}

bool cachedFileExists(const CStringUtf8& path)
{
    return cachedTest(existenceCache().files, path, [](const QString& p) { return QFileInfo::exists(p); });
}

bool cachedDirExists(const CStringUtf8& path)
{
    return cachedTest(existenceCache().folders, path, [](const QString& p) { return QDir(p).exists(); });
}

void enableDirExistsCache(bool enable)
{
    SExistenceCache& cache = existenceCache();
    const bool wasActive = cache.enableCount > 0;
    cache.enableCount += enable ? 1 : -1;
    if (wasActive != (cache.enableCount > 0))
        clearDirExistsCache();
}

void clearDirExistsCache()
{
    existenceCache().files.clear();
    existenceCache().folders.clear();
}

} // namespace Zavez::gui
