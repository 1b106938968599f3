#pragma once

// Hands the in-memory skin images of one control window to QML Image items
// through "image://<provider id>/<image id>". One provider per control
// window, registered with the process-wide QML engine under an id made of
// the window's type and address, so two live windows never share one.
// The last image of each id stays until it is replaced, cleared or the
// provider goes: an Image that reloads, a second item on the same URL or a
// screen of another pixel ratio asks again and must get the same picture.
// GUI thread only (pixmap providers are asked synchronously on it).

#include "scl/base/Image.h"

#include "hol/base/StringUtf8.h"

#include <QQuickImageProvider>
#include <QString>

#include <unordered_map>

class QQmlEngine;

namespace Zavez::scl
{

class IWindow;

class QtQuickImageProvider : public QQuickImageProvider
{
public:
    // The provider registered for the window on the engine; a new one is
    // made and handed to the engine (which owns it) when there is none.
    static QtQuickImageProvider* attach(IWindow* window, QQmlEngine* engine);
    // Removes the provider from its engine (which deletes it) and clears
    // the holder's pointer.
    static void detach(QtQuickImageProvider*& provider);

    // Stores a copy under the id; a null image removes the entry.
    void setImage(const hol::base::CStringUtf8& imageId, const CImage& image);
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    // "<name>-<window address in upper-case hexadecimal>".
    const QString& providerId() const { return m_id; }
    IWindow* window() const { return m_window; }
    QQmlEngine* engine() const { return m_engine; }
    int imageCount() const { return static_cast<int>(m_images.size()); }
    // Pixmaps served so far, found or not: lets callers prove that an
    // unchanged image is not fetched again.
    int fetchCount() const { return m_fetchCount; }

    // A run-time type name reduced to what a URL host may hold: the part
    // after the last ':' and then after the last '_', letters and digits only.
    static QString providerName(const char* typeName);
    static QString providerIdFor(const char* typeName, const void* address);

private:
    QtQuickImageProvider(IWindow* window, QQmlEngine* engine);

    IWindow* m_window;
    QQmlEngine* m_engine;
    QString m_name;
    QString m_id;
    std::unordered_map<hol::base::CStringUtf8, CImage> m_images;
    int m_fetchCount = 0;
};

} // namespace Zavez::scl
