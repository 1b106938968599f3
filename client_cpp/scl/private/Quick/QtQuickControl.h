#pragma once

// The QObject that owns one control's QML item. Each control kind has a
// host class of its own; its QML type of the same name comes from the
// library's module "SCL" 1.0 ("qrc:///private/Quick/Qml/<type>.qml") and is
// registered the first time a host of that class makes an item. One
// process-wide engine holds every item; each host class compiles its
// one-line document once, and each item gets a context of its own in which
// the host is "sclControl". Control images reach the item through the
// window's image provider. GUI thread only.

#include "hol/base/StringUtf8.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QQmlComponent;
class QQmlContext;
class QQmlEngine;
class QQuickItem;

namespace Zavez::scl
{

class CFont;
class CImage;
class CPosition;
class IControl;
class QtQuickImageProvider;

class QtQuickControl : public QObject
{
    Q_OBJECT

public:
    explicit QtQuickControl(IControl* control);
    ~QtQuickControl() override;

    // Base part: drops the old item, registers the type on first use and
    // makes a fresh context. Every host overrides it, calls this first and
    // then makes its item (createItemFromComponent).
    virtual bool createItem(QObject* parent);
    // Pushes the control's state (opacity, images, colours) to the item.
    virtual void updateItem() = 0;

    IControl* control() const { return m_control; }
    QQuickItem* item() const;
    QQmlContext* context() const { return m_context; }
    QtQuickImageProvider* provider() const { return m_provider; }
    // The class's QML type name: the meta-object class name after its last ':'.
    QString typeName() const;

    // The value of "background" of the object (the item by default) as an item.
    QQuickItem* backgroundItem(QObject* object = nullptr) const;
    // A copy, scaled to the control's client size when the skin placed the
    // control and the sizes differ.
    CImage scaledImage(const CImage& image) const;
    // Binds an Image item to a control image; an unchanged image (same
    // pixmap cache key in "pixmapKey") is neither stored nor fetched again.
    void setImageSource(QQuickItem* imageItem, const CImage& image, const hol::base::CStringUtf8& imageId);

    // A control text for a QML text item: "&&" shows as "&", one trailing
    // line feed is dropped, markup breaks lines with "<br>", and a one-line
    // plain text is elided to the item's width when a font is given.
    static void setItemText(QQuickItem* item, const hol::base::CStringUtf8& text,
                            const CFont* font = nullptr);
    static void setItemTextAndStyle(QQuickItem* item, const hol::base::CStringUtf8& text, const CFont& font,
                                    uint32_t color, const CPosition& position);
    // "leftPadding", "topPadding", "rightPadding" and "bottomPadding".
    static void setItemPaddings(QQuickItem* item, int left, int top, int right, int bottom);
    static bool setEnumProperty(QObject* object, const char* property, const char* enumName, const char* key);

    // The one engine of the process, made on first use and never deleted.
    static QQmlEngine* engine();
    // The QML types registered so far and the compiled document of a type
    // (null before its first item): what a host class costs is paid once.
    static QStringList registeredTypes();
    // For programs that check for leaks at exit (the JavaScript heap is
    // memory a leak checker does not read): deletes the compiled documents
    // and the engine once every host and item is gone. The next host makes
    // them again.
    static void releaseEngine();
    static const QQmlComponent* component(const QString& typeName);

protected:
    // The shared steps of every host's item: compile the class's document
    // once, create the item in the host's context, clip it and put it under
    // the parent (an item, or a window's content item).
    bool createItemFromComponent(QObject* parent);

private:
    IControl* m_control;
    QQmlContext* m_context = nullptr;
    QPointer<QQuickItem> m_item;
    QtQuickImageProvider* m_provider = nullptr;
};

} // namespace Zavez::scl
