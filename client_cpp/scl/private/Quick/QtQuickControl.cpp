#include "scl/private/Quick/QtQuickControl.h"

#include "scl/base/Assert.h"
#include "scl/base/ControlText.h"
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/PackedColor.h"
#include "scl/base/Position.h"
#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickImageProvider.h"
#include "scl/private/Quick/QuickResources.h"
#include "scl/ui/Control.h"
#include "scl/ui/Window.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>
#include <QtQml>

namespace Zavez::scl
{

namespace
{

// Shared by every host; GUI thread only, so nothing is locked.
struct CQuickHostRegistry
{
    QQmlEngine* engine = nullptr;
    // QML type names registered with the module so far.
    QStringList registered;
    // One compiled document per host class, kept for the life of the process.
    QHash<QString, QQmlComponent*> components;
};

// Never destroyed: items, components and the engine outlive every static.
CQuickHostRegistry& hostRegistry()
{
    static CQuickHostRegistry* const registry = new CQuickHostRegistry();
    return *registry;
}

// A later application object registers again: its first host finds the
// list empty, and a second registration of a type is harmless.
void forgetRegisteredTypes()
{
    hostRegistry().registered.clear();
}

const char* const kQmlModule = "SCL";
const char* const kPropPixmapKey = "pixmapKey";

} // namespace

QtQuickControl::QtQuickControl(IControl* control) : QObject(nullptr), m_control(control) {}

QtQuickControl::~QtQuickControl()
{
    QtQuickImageProvider::detach(m_provider);
    delete m_item.data();
    delete m_context;
}

QQuickItem* QtQuickControl::item() const
{
    return m_item.data();
}

QQmlEngine* QtQuickControl::engine()
{
    CQuickHostRegistry& registry = hostRegistry();
    if (registry.engine == nullptr)
    {
        initQuickResources();
        registry.engine = new QQmlEngine();
        static const bool routineAdded = (qAddPostRoutine(forgetRegisteredTypes), true);
        (void)routineAdded;
    }
    return registry.engine;
}

QStringList QtQuickControl::registeredTypes()
{
    return hostRegistry().registered;
}

const QQmlComponent* QtQuickControl::component(const QString& typeName)
{
    return hostRegistry().components.value(typeName, nullptr);
}

void QtQuickControl::releaseEngine()
{
    CQuickHostRegistry& registry = hostRegistry();
    qDeleteAll(registry.components);
    registry.components.clear();
    delete registry.engine;
    registry.engine = nullptr;
}

QString QtQuickControl::typeName() const
{
    const QString name = QString::fromLatin1(metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

bool QtQuickControl::createItem(QObject* /*parent*/)
{
    delete m_item.data();
    m_item = nullptr;

    QQmlEngine* const qmlEngine = engine();
    if (m_provider == nullptr)
        m_provider = QtQuickImageProvider::attach(WIN(m_control), qmlEngine);

    const QString name = typeName();
    CQuickHostRegistry& registry = hostRegistry();
    if (!registry.registered.contains(name))
    {
        const QByteArray latin1 = name.toLatin1();
        const QUrl source(QStringLiteral("qrc:///private/Quick/Qml/") + name + QStringLiteral(".qml"));
        if (qmlRegisterType(source, kQmlModule, 1, 0, latin1.constData()) < 0)
            qDebug().noquote() << "Error registering Quick Control" << name;
        else
            registry.registered.append(name);
    }

    auto* context = new QQmlContext(qmlEngine->rootContext());
    delete m_context;
    m_context = context;
    m_context->setContextProperty(QStringLiteral("sclControl"), this);
    return true;
}

bool QtQuickControl::createItemFromComponent(QObject* parent)
{
    const QString name = typeName();
    CQuickHostRegistry& registry = hostRegistry();
    QQmlComponent*& compiled = registry.components[name];
    if (compiled == nullptr)
    {
        compiled = new QQmlComponent(engine());
        compiled->setData(QStringLiteral("import SCL 1.0\n%1 {}").arg(name).toUtf8(), QUrl());
    }
    if (compiled->status() != QQmlComponent::Ready)
    {
        qDebug().noquote() << name + QStringLiteral("::createItem failed: ") + compiled->errorString();
        compiled->deleteLater();
        registry.components.remove(name);
        return false;
    }

    QObject* const object = compiled->create(m_context);
    auto* const item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr)
    {
        delete object;
        return false;
    }
    m_item = item;
    item->setClip(true);
    if (auto* const parentItem = qobject_cast<QQuickItem*>(parent))
        item->setParentItem(parentItem);
    else if (auto* const window = qobject_cast<QQuickWindow*>(parent))
        item->setParentItem(window->contentItem());
    return true;
}

QQuickItem* QtQuickControl::backgroundItem(QObject* object) const
{
    QObject* const source = object != nullptr ? object : m_item.data();
    if (source == nullptr)
        return nullptr;
    return qvariant_cast<QQuickItem*>(source->property("background"));
}

CImage QtQuickControl::scaledImage(const CImage& image) const
{
    CImage result(image);
    const IWindow* const window = WIN(m_control);
    if (window == nullptr || !window->isWindow() || m_control->referencePosition().isNull())
        return result;
    const CPosition client = window->getClientRect();
    if (client.width > 0 && client.height > 0 &&
        (image.width() != client.width || image.height() != client.height))
        image.scaled(client.width, client.height, result);
    return result;
}

void QtQuickControl::setImageSource(QQuickItem* imageItem, const CImage& image,
                                    const hol::base::CStringUtf8& imageId)
{
    if (imageItem == nullptr || m_provider == nullptr)
        return;
    if (image.isNull())
    {
        imageItem->setProperty("source", QUrl());
        imageItem->setProperty(kPropPixmapKey, QVariant());
        return;
    }
    const qint64 key = image.pixmap().cacheKey();
    const QVariant shown = imageItem->property(kPropPixmapKey);
    if (shown.isValid() && shown.toLongLong() == key)
        return;
    imageItem->setProperty(kPropPixmapKey, key);
    imageItem->setProperty("source", QUrl());
    m_provider->setImage(imageId, image);
    imageItem->setProperty(
        "source", QUrl(QStringLiteral("image://%1/%2").arg(m_provider->providerId(), toQString(imageId))));
}

void QtQuickControl::setItemPaddings(QQuickItem* item, int left, int top, int right, int bottom)
{
    if (item == nullptr)
        return;
    item->setProperty("leftPadding", left);
    item->setProperty("topPadding", top);
    item->setProperty("rightPadding", right);
    item->setProperty("bottomPadding", bottom);
}

bool QtQuickControl::setEnumProperty(QObject* object, const char* property, const char* enumName,
                                     const char* key)
{
    if (object == nullptr)
        return false;
    const QMetaObject* const meta = object->metaObject();
    const int index = meta->indexOfEnumerator(enumName);
    if (index < 0)
        return false;
    bool found = false;
    const int value = meta->enumerator(index).keyToValue(key, &found);
    if (!found)
        return false;
    object->setProperty(property, value);
    return true;
}

namespace
{

// The shared part of the two text setters: "&&" shows as "&"; a trailing
// line feed is dropped and markup breaks its lines with "<br>". Answers
// whether the text has more than one line.
bool prepareItemText(QString& text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    if (!text.contains(QLatin1Char('\n')))
        return false;
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const bool multiLine = text.contains(QLatin1Char('\n'));
    if (looksLikeMarkup(text))
        text.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
    return multiLine;
}

void setWrapMode(QQuickItem* item, bool multiLine)
{
    QtQuickControl::setEnumProperty(item, "wrapMode", "WrapMode", multiLine ? "Wrap" : "NoWrap");
}

} // namespace

void QtQuickControl::setItemText(QQuickItem* item, const hol::base::CStringUtf8& text, const CFont* font)
{
    if (item == nullptr)
        return;
    QString shown = toQString(text);
    if (!shown.isEmpty())
    {
        const bool multiLine = prepareItemText(shown);
        setWrapMode(item, multiLine);
        // Markup is never elided: a cut could land inside a tag.
        if (font != nullptr && !multiLine && !looksLikeMarkup(shown))
        {
            constexpr int kShowMnemonic = 2048;
            shown = toQString(
                elidedText(fromQString(shown), *font, static_cast<int>(item->width()), kShowMnemonic));
        }
    }
    item->setProperty("text", shown);
}

void QtQuickControl::setItemTextAndStyle(QQuickItem* item, const hol::base::CStringUtf8& text,
                                         const CFont& font, uint32_t color, const CPosition& position)
{
    if (item == nullptr)
        return;
    QString shown = toQString(text);
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    item->setProperty("font", font.qfont());
    item->setProperty("color", packedToQColor(color));
    if (!shown.isEmpty())
    {
        item->setX(position.left());
        item->setY(position.top());
        item->setWidth(position.width);
        item->setHeight(position.height);
        item->setProperty("horizontalAlignment", IControl::qtHorizontalAlignment(position.hAnchor));
        item->setProperty("verticalAlignment", IControl::qtVerticalAlignment(position.vAnchor));
        setWrapMode(item, prepareItemText(shown));
    }
    item->setProperty("text", shown);
}

} // namespace Zavez::scl
