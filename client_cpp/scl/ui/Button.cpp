#include "scl/ui/Button.h"

#include "scl/ui/quick/QuickButton.h"
#include "scl/ui/quick/QuickCheckBox.h"
#include "scl/ui/widgets/WidgetButton.h"

namespace Zavez::scl
{

using hol::base::CStringUtf8;

IButton::IButton(IButtonEvents* eventProcessor, bool notifyOnPress, bool fitImagesToText)
    : m_notifyOnPress(notifyOnPress), m_fitImagesToText(fitImagesToText), m_eventProcessor(eventProcessor)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
}

IButton::~IButton() = default;

IButton* IButton::createInstance(WindowingSubsystem kind, IButtonEvents* listener, bool notifyOnPress,
                                 bool fitImagesToText)
{
    return createControlInstance<IButton, CWidgetButton, CQuickButton>(kind, listener, notifyOnPress,
                                                               fitImagesToText);
}

void IButton::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                     const CImage& image, int style, int controlId, const CFont* altFont,
                     const CFont* hoverFont)
{
    if (!image.isNull())
        m_images.loadImage(image, 1, static_cast<unsigned>(imageRowCount(style)));
    create(parent, position, text, font, style, controlId, altFont, hoverFont);
}

void IButton::createTail(const CPosition& position, const CStringUtf8& text, const CFont& font,
                         const CFont* altFont, const CFont* hoverFont)
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    window.setFont(font);
    window.setAltFont(altFont != nullptr ? *altFont : font);
    window.setHoverFont(hoverFont != nullptr ? *hoverFont : font);
    CTRL(*this).setPosition(position);
    if (m_fitImagesToText && text.findChar('\n') == text.end())
        fitImagesToText(text);
}

void IButton::buttonSetText(const CStringUtf8& text)
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    const CStringUtf8 shown = window.displayText(text);
    window.pushText(shown);
    if (m_fitImagesToText && shown.findChar('\n') == shown.end())
        fitImagesToText(shown);
}

void IButton::fitImagesToText(const CStringUtf8& text)
{
    IControl& control = CTRL(*this);
    const IWindow& window = WIN(*this);
    if (control.position().widthGiven || control.isDefaultDrawing() || text.isEmpty() || m_images.isEmpty())
        return;
    const int delta = window.textExtent(text, 0).width + m_images.cellHeight() * 5 / 4 - m_images.cellWidth();
    if (delta == 0)
        return;
    if (fitImagesByDelta(m_images, delta))
        control.updateGeometry();
}

bool IButton::buttonGetControlSize(CSize& size) const
{
    const IControl& control = CTRL(*this);
    if (control.isDefaultDrawing())
    {
        size = control.position().size();
        return true;
    }
    size = CSize(m_images.cellWidth(), m_images.cellHeight());
    if (control.isResizedByForm())
    {
        const CResizer resizer = control.makeResizer();
        size = CSize(resizer.scaleWidth(size.width), resizer.scaleHeight(size.height));
    }
    return true;
}

void IButton::restyle()
{
    IWindow& window = WIN(*this);
    if (window.isWindow())
    {
        window.updateStyle();
        window.refresh();
    }
}

void IButton::setSelected(bool on)
{
    if (m_selected == on)
        return;
    m_selected = on;
    restyle();
}

void IButton::setTextHAlign(int align)
{
    if (m_textHAlign == align)
        return;
    m_textHAlign = align;
    restyle();
}

void IButton::setTextVAlign(int align)
{
    if (m_textVAlign == align)
        return;
    m_textVAlign = align;
    restyle();
}

CPosition IButton::textRect(const CPosition& rect) const
{
    const IWindow& window = WIN(*this);
    return buttonTextRect(rect.isNull() ? window.getClientRect() : rect, window.textOffsets());
}

void IButton::notifyClicked()
{
    if (m_eventProcessor != nullptr)
        m_eventProcessor->buttonClicked(this);
}

ICheckBox::ICheckBox(ICheckBoxEvents* eventProcessor) : m_eventProcessor(eventProcessor)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
}

ICheckBox::~ICheckBox() = default;

ICheckBox* ICheckBox::createInstance(WindowingSubsystem kind, ICheckBoxEvents* eventProcessor)
{
    SCL_ASSERT(eventProcessor != nullptr);
    return createControlInstance<ICheckBox, CWidgetCheckBox, CQuickCheckBox>(kind, eventProcessor);
}

void ICheckBox::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                       const CImage& image, int style, int controlId, const CFont* altFont)
{
    if (!image.isNull())
        m_images.loadImage(image, 1, static_cast<unsigned>(imageRowCount(style)));
    create(parent, position, text, font, style, controlId, altFont);
}

bool ICheckBox::isRadioStyle() const
{
    if (!WIN(*this).isWindow())
        return false;
    return (CTRL(*this).style() & (0x100 | 0x2000)) != 0;
}

void ICheckBox::notifyClicked()
{
    if (m_eventProcessor != nullptr)
        m_eventProcessor->checkBoxClicked(this);
}

void ICheckBox::createTail(const CPosition& position, const CStringUtf8& text, const CFont& font,
                           const CFont* altFont)
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    window.setFont(font);
    window.setAltFont(altFont != nullptr ? *altFont : font);
    CTRL(*this).setPosition(position);
    window.setText(text);
}

void ICheckBox::checkBoxSetText(const CStringUtf8& text)
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    window.pushText(window.displayText(text));
    window.refresh();
    CTRL(*this).updateGeometry();
}

CPoint ICheckBox::checkBoxTextOffsetTopLeft() const
{
    const IControl& control = CTRL(*this);
    if (control.isDefaultDrawing())
        return CPoint(20, 0);
    const CTextOffsets& offsets = WIN(*this).textOffsets();
    if (offsets.left != 0 || offsets.top != 0)
        return CPoint(offsets.left, offsets.top);
    int x = m_images.cellWidth() + 2;
    if (control.isResizedByForm())
        x = control.makeResizer().scaleWidth(x);
    return CPoint(x, 0);
}

bool ICheckBox::checkBoxGetControlSize(CSize& size) const
{
    const IControl& control = CTRL(*this);
    const IWindow& window = WIN(*this);
    const CPosition& position = control.position();
    const CSize t = window.textExtent(window.getText(), position.widthGiven ? position.width : 0);
    const CPoint o = checkBoxTextOffsetTopLeft();
    if (control.isDefaultDrawing())
    {
        size = CSize(o.x + t.width, std::max(t.height, 20));
        return true;
    }
    CSize cell(m_images.cellWidth(), m_images.cellHeight());
    if (control.isResizedByForm())
    {
        const CResizer resizer = control.makeResizer();
        cell = CSize(resizer.scaleWidth(cell.width), resizer.scaleHeight(cell.height));
    }
    size = CSize(std::max(o.x + t.width, cell.width), std::max(o.y + t.height, cell.height));
    return true;
}

} // namespace Zavez::scl
