#include "QuickFixtures.h"

#include <QPixmap>
#include <QQuickItem>

#include <utility>

namespace Zavez::scl::test
{

namespace
{

struct CMessageStore
{
    QStringList warnings;
    QStringList debug;
};

CMessageStore& messageStore()
{
    static CMessageStore store;
    return store;
}

} // namespace

void CQmlMessages::record(QtMsgType type, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        messageStore().warnings.append(message);
    else if (type == QtDebugMsg)
        messageStore().debug.append(message);
}

void CQmlMessages::clear()
{
    messageStore() = CMessageStore();
}

QStringList CQmlMessages::warnings()
{
    return messageStore().warnings;
}

QStringList CQmlMessages::debugMessages()
{
    return messageStore().debug;
}

CImage filledImage(int width, int height, uint32_t color)
{
    return CImage(width, height, color);
}

bool QtQuickTestHost::createItem(QObject* parent)
{
    return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
}

void QtQuickTestHost::updateItem()
{
    ++updates;
    auto* const owner = dynamic_cast<CQuickTestControl*>(control());
    if (owner == nullptr || item() == nullptr)
        return;
    setImageSource(imageItem(), owner->image(), "background");
    setItemText(captionItem(), owner->getText(), &owner->font());
}

QQuickItem* QtQuickTestHost::imageItem() const
{
    return item() != nullptr ? item()->findChild<QQuickItem*>(QStringLiteral("image")) : nullptr;
}

QQuickItem* QtQuickTestHost::captionItem() const
{
    return item() != nullptr ? item()->findChild<QQuickItem*>(QStringLiteral("caption")) : nullptr;
}

CQuickTestControl::~CQuickTestControl() = default;

QtQuickTestHost* CQuickTestControl::host() const
{
    return static_cast<QtQuickTestHost*>(quickHost());
}

bool CQuickTestControl::create(IWindow* parent, const CPosition& position, int style, int controlId)
{
    SavedParamList saved = saveOrApplyParam(style);
    QtQuickTestHost* const host =
        m_hostKind == Host::missing ? new QtQuickMissingHost(this) : new QtQuickTestHost(this);
    setQuickHost(host);
    if (!host->createItem(parent->qObject()))
    {
        setQuickHost(nullptr);
        while (!saved.empty())
        {
            // Only the base elements can be here: enabled, hidden, text.
            delete static_cast<bool*>(extractFrontSavedParam(saved));
            delete static_cast<bool*>(extractFrontSavedParam(saved));
            delete static_cast<hol::base::CStringUtf8*>(extractFrontSavedParam(saved));
        }
        return false;
    }
    postCreateControlAndRestoreParams(host->item(), controlId, saved);
    // The common tail of every kind: position, font, text.
    setPosition(position);
    setFont(font());
    updateControl();
    return true;
}

void CQuickTestControl::setText(const hol::base::CStringUtf8& text)
{
    m_caption = text;
    updateControl();
}

void CQuickTestControl::setImage(const CImage& image)
{
    m_image = image;
    updateControl();
}

} // namespace Zavez::scl::test
