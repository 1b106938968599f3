#include "scl/ui/quick/QuickControl.h"

#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickControl.h"
#include "utils/ColorText.h"

#include <QColor>
#include <QPalette>
#include <QQuickItem>
#include <QToolTip>

namespace Zavez::scl
{

namespace
{

QObject* findToolTip(const QQuickItem* item)
{
    for (QQuickItem* const child : item->childItems())
    {
        if (child->objectName() == QLatin1String("toolTip"))
            return child;
        if (QObject* const found = findToolTip(child))
            return found;
    }
    return nullptr;
}

} // namespace

CQuickControl::CQuickControl(QObject* object, bool owns) : CControlImpl<CQuickWindow>(object, owns) {}

CQuickControl::~CQuickControl()
{
    deleteHost();
}

void CQuickControl::deleteHost()
{
    QtQuickControl* const host = m_host;
    m_host = nullptr;
    delete host;
}

void CQuickControl::setQuickHost(QtQuickControl* host)
{
    if (host == m_host)
        return;
    deleteHost();
    m_host = host;
}

hol::base::CStringUtf8 CQuickControl::toolTip() const
{
    const QObject* const tip = findToolTip(qItem());
    if (tip == nullptr)
        return hol::base::CStringUtf8();
    return fromQString(tip->property("text").toString());
}

hol::base::CStringUtf8 CQuickControl::toolTipMarkup(const hol::base::CStringUtf8& text, uint32_t color)
{
    return hol::base::CStringUtf8("<font color=\"%1\">%2</font>").arg(utils::cssColor(color, true), text);
}

void CQuickControl::setToolTip(const hol::base::CStringUtf8& text)
{
    QQuickItem* const item = qItem();
    if (text.isEmpty())
    {
        item->setProperty("toolTip", QString());
        return;
    }
    const QColor color = QToolTip::palette().brush(QPalette::Current, QPalette::ToolTipText).color();
    const uint32_t word = static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
                          static_cast<uint32_t>(color.blue()) << 16 |
                          static_cast<uint32_t>(color.alpha()) << 24;
    item->setProperty("toolTip", toQString(toolTipMarkup(text, word)));
}

void CQuickControl::postCreateControlAndRestoreParams(QObject* object, int controlId,
                                                      SavedParamList& savedParams)
{
    CControlImpl<CQuickWindow>::postCreateControlAndRestoreParams(object, controlId, savedParams);
    qItem()->setZ(0);
}

void CQuickControl::abandonCreation(SavedParamList& savedParams)
{
    setQuickHost(nullptr);
    if (savedParams.empty())
        return;
    delete static_cast<bool*>(extractFrontSavedParam(savedParams));
    delete static_cast<bool*>(extractFrontSavedParam(savedParams));
    delete static_cast<hol::base::CStringUtf8*>(extractFrontSavedParam(savedParams));
}

void CQuickControl::destroyControl()
{
    CQuickControl::destroyWindow();
}

void CQuickControl::updateQuickControl()
{
    if (isWindow() && m_host != nullptr)
        m_host->updateItem();
}

void CQuickControl::destroyWindow()
{
    CControlImpl<CQuickWindow>::destroyWindow();
    deleteHost();
}

void CQuickControl::updateControl()
{
    updateQuickControl();
}

} // namespace Zavez::scl
