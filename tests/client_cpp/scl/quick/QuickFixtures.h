#pragma once

// What the Quick tests and the host benchmark share: a host class of the
// tests' own (its QML file sits in the tests' resources where the library's
// types are looked up), a host class whose QML file does not exist, a small
// control kind over the Quick control base, and a record of Qt's messages.

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/private/Quick/QtQuickControl.h"
#include "scl/ui/quick/QuickControl.h"

#include "hol/base/StringUtf8.h"

#include <QString>
#include <QStringList>

#include <optional>

class QQuickItem;

namespace Zavez::scl::test
{

// The tests' host: an image from the provider under a caption.
class QtQuickTestHost : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickTestHost(IControl* control) : QtQuickControl(control) {}

    bool createItem(QObject* parent) override;
    void updateItem() override;

    QQuickItem* imageItem() const;
    QQuickItem* captionItem() const;

    int updates = 0;
};

// A host whose type has no QML file.
class QtQuickMissingHost : public QtQuickTestHost
{
    Q_OBJECT

public:
    explicit QtQuickMissingHost(IControl* control) : QtQuickTestHost(control) {}
};

// A control kind of the tests: its state is an image and a caption, pushed
// to the item by the host.
class CQuickTestControl : public CQuickControl
{
public:
    enum class Host
    {
        test,
        missing
    };

    explicit CQuickTestControl(Host host = Host::test) : m_hostKind(host) {}
    ~CQuickTestControl() override;

    // The re-creation protocol of every control kind, on the given parent.
    bool create(IWindow* parent, const CPosition& position, int style = 0, int controlId = 7);

    using CQuickControl::getText;
    void getText(hol::base::CStringUtf8& text) const override { text = m_caption; }
    void setText(const hol::base::CStringUtf8& text) override;
    void setImage(const CImage& image);

    QtQuickTestHost* host() const;
    const CImage& image() const { return m_image; }

private:
    Host m_hostKind;
    CImage m_image;
    hol::base::CStringUtf8 m_caption;
};

// Messages Qt wrote since the last clear (the test program's handler
// records every one).
struct CQmlMessages
{
    static void record(QtMsgType type, const QString& message);
    static void clear();
    // Warnings and critical messages.
    static QStringList warnings();
    static QStringList debugMessages();
};

// A filled image of the given size and colour (0xAABBGGRR).
CImage filledImage(int width, int height, uint32_t color);

} // namespace Zavez::scl::test
