#include "gui/table/scene/TableSceneEngine.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>

// Q_INIT_RESOURCE names a function in the global namespace.
static void initTableSceneResources()
{
    Q_INIT_RESOURCE(TableScene);
}

namespace Zavez::gui
{

namespace
{

// A request for anything but a resource or a local file goes out under a
// scheme no handler knows, so it fails at once without a connection.
class CLocalOnlyNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        const QString scheme = request.url().scheme();
        if (scheme == QLatin1String("qrc") || scheme == QLatin1String("file"))
            return QNetworkAccessManager::createRequest(op, request, data);
        QNetworkRequest refused(request);
        refused.setUrl(QUrl(QStringLiteral("refused:")));
        return QNetworkAccessManager::createRequest(op, refused, data);
    }
};

class CLocalOnlyNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager* create(QObject* parent) override
    {
        return new CLocalOnlyNetworkAccessManager(parent);
    }
};

} // namespace

CTableSceneShared& tableSceneShared()
{
    static auto* shared = new CTableSceneShared;
    return *shared;
}

QQmlEngine* tableSceneEngine()
{
    static CLocalOnlyNetworkFactory networkFactory;
    CTableSceneShared& shared = tableSceneShared();
    if (shared.engine == nullptr)
    {
        initTableSceneResources();
        shared.engine = new QQmlEngine();
        shared.engine->setNetworkAccessManagerFactory(&networkFactory);
    }
    return shared.engine;
}

bool releaseTableSceneEngine()
{
    CTableSceneShared& shared = tableSceneShared();
    if (shared.liveScenes != 0)
        return false;
    delete shared.component;
    shared.component = nullptr;
    delete shared.engine;
    shared.engine = nullptr;
    return true;
}

} // namespace Zavez::gui
