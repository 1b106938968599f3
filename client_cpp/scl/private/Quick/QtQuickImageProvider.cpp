#include "scl/private/Quick/QtQuickImageProvider.h"

#include "scl/base/QtText.h"
#include "scl/ui/Window.h"

#include <QQmlEngine>

#include <cstdint>
#include <typeinfo>

namespace Zavez::scl
{

QString QtQuickImageProvider::providerName(const char* typeName)
{
    QString name = QString::fromLatin1(typeName);
    name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    name = name.mid(name.lastIndexOf(QLatin1Char('_')) + 1);
    QString kept;
    kept.reserve(name.size());
    for (const QChar c : qAsConst(name))
    {
        const QChar::Category category = c.category();
        if (category == QChar::Number_DecimalDigit || category == QChar::Letter_Uppercase ||
            category == QChar::Letter_Lowercase)
            kept.append(c);
    }
    return kept;
}

QString QtQuickImageProvider::providerIdFor(const char* typeName, const void* address)
{
    const auto value = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(address));
    return QStringLiteral("%1-%2").arg(providerName(typeName),
                                       toQString(hol::base::CStringUtf8::fromUInt64(value, 16)));
}

QtQuickImageProvider::QtQuickImageProvider(IWindow* window, QQmlEngine* engine)
    : QQuickImageProvider(QQuickImageProvider::Pixmap), m_window(window), m_engine(engine),
      m_name(providerName(typeid(*window).name())), m_id(providerIdFor(typeid(*window).name(), window))
{
    m_images.max_load_factor(1.0F);
}

QtQuickImageProvider* QtQuickImageProvider::attach(IWindow* window, QQmlEngine* engine)
{
    SCL_ASSERT(window != nullptr && engine != nullptr);
    auto* provider = new QtQuickImageProvider(window, engine);
    if (auto* found = dynamic_cast<QtQuickImageProvider*>(engine->imageProvider(provider->m_id)))
    {
        delete provider;
        return found;
    }
    engine->addImageProvider(provider->m_id, provider);
    return provider;
}

void QtQuickImageProvider::detach(QtQuickImageProvider*& provider)
{
    if (provider == nullptr)
        return;
    QtQuickImageProvider* const gone = provider;
    provider = nullptr;
    gone->m_engine->removeImageProvider(gone->m_id);
}

void QtQuickImageProvider::setImage(const hol::base::CStringUtf8& imageId, const CImage& image)
{
    const auto found = m_images.find(imageId);
    if (found != m_images.end())
    {
        if (image.isNull())
            m_images.erase(found);
        else
            found->second = image;
        return;
    }
    if (!image.isNull())
        m_images.emplace(imageId, image);
}

QPixmap QtQuickImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& /*requestedSize*/)
{
    ++m_fetchCount;
    QPixmap result;
    const auto found = m_images.find(fromQString(id));
    if (found != m_images.end())
        result = found->second.pixmap();
    if (size != nullptr && !result.isNull())
        *size = result.size();
    return result;
}

} // namespace Zavez::scl
