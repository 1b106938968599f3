#include "scl/ui/quick/QuickProgressBar.h"

#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickProgressBar.h"

#include <QQuickItem>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CQuickProgressBar::CQuickProgressBar(int orientation) : CProgressBarImpl<CQuickControl>(orientation) {}

CQuickProgressBar::~CQuickProgressBar() = default;

QtQuickProgressBar* CQuickProgressBar::quickProgressBar() const
{
    return static_cast<QtQuickProgressBar*>(quickHost());
}

void CQuickProgressBar::create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                               int controlId)
{
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* host = new QtQuickProgressBar(this);
    setQuickHost(host);
    if (!parent || !parent->isWindow() || !host->createItem(parent->qObject()))
    {
        if (!saved.empty())
            delete static_cast<CProgressBarValues*>(extractFrontSavedParam(saved));
        abandonCreation(saved);
        return;
    }
    postCreateControlAndRestoreParams(host->item(), controlId, saved);
    if (!isWindow())
        return;
    IProgressBar::create(parent, position, font, style, controlId);
    updateStyle();
    updateBarText();
}

int CQuickProgressBar::readInt(const char* property) const
{
    return isWindow() ? static_cast<int>(qItem()->property(property).toDouble()) : 0;
}

void CQuickProgressBar::writeInt(const char* property, int value)
{
    if (!isWindow())
        return;
    qItem()->setProperty(property, static_cast<double>(value));
    if (QtQuickProgressBar* host = quickProgressBar())
        host->updateItem();
    updateBarText();
}

int CQuickProgressBar::getMinimum() const
{
    return readInt("from");
}

void CQuickProgressBar::setMinimum(int value)
{
    writeInt("from", value);
}

int CQuickProgressBar::getMaximum() const
{
    return readInt("to");
}

void CQuickProgressBar::setMaximum(int value)
{
    writeInt("to", value);
}

int CQuickProgressBar::getValue() const
{
    return readInt("value");
}

void CQuickProgressBar::setValue(int value)
{
    writeInt("value", value);
}

bool CQuickProgressBar::isTextVisible() const
{
    const QtQuickProgressBar* host = quickProgressBar();
    QQuickItem* text = host ? host->textItem() : nullptr;
    return text && text->isVisible();
}

void CQuickProgressBar::setTextVisible(bool visible)
{
    const QtQuickProgressBar* host = quickProgressBar();
    if (QQuickItem* text = host ? host->textItem() : nullptr)
        text->setVisible(visible);
}

void CQuickProgressBar::setTextFormat(const CStringUtf8& format)
{
    IProgressBar::setTextFormat(format);
    if (isWindow())
        updateBarText();
}

void CQuickProgressBar::updateStyle()
{
    CQuickWindow::updateStyle();
    QtQuickProgressBar* host = quickProgressBar();
    if (!host || !isWindow())
        return;
    if (QQuickItem* text = host->textItem())
        text->setProperty("color", qItem()->property("color"));
    host->updateItem();
}

void CQuickProgressBar::updateBarText()
{
    const QtQuickProgressBar* host = quickProgressBar();
    if (QQuickItem* text = host && isWindow() ? host->textItem() : nullptr)
        QtQuickControl::setItemText(text, formattedText(getValue()));
}

CStringUtf8 CQuickProgressBar::shownText() const
{
    const QtQuickProgressBar* host = quickProgressBar();
    QQuickItem* text = host ? host->textItem() : nullptr;
    return text ? fromQString(text->property("text").toString()) : CStringUtf8();
}

} // namespace Zavez::scl
