#include "scl/ui/ComboBox.h"

#include "scl/ui/Edit.h"
#include "scl/ui/quick/QuickComboBox.h"
#include "scl/ui/widgets/WidgetComboBox.h"

namespace Zavez::scl
{

IComboBox::IComboBox(IComboBoxEvents* eventProcessor) : m_eventProcessor(eventProcessor) {}

IComboBox::~IComboBox() = default;

void IComboBox::create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                       int controlId)
{
    (void)parent;
    (void)style;
    (void)controlId;
    applyCreatedFontAndPosition(CTRL(*this), font, position);
}

void IComboBox::applyStyleChange(bool changed)
{
    IWindow& window = WIN(*this);
    if (!changed || !window.isWindow())
        return;
    window.updateStyle();
    window.refresh();
}

namespace
{

template <typename T> bool storeChanged(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void IComboBox::setHAlign(int align)
{
    applyStyleChange(storeChanged(m_hAlign, align));
}

void IComboBox::setVAlign(int align)
{
    applyStyleChange(storeChanged(m_vAlign, align));
}

void IComboBox::setPopupBackgroundColor(uint32_t color)
{
    applyStyleChange(storeChanged(m_popupBackgroundColor, color));
}

void IComboBox::setPopupBorderColor(uint32_t color)
{
    applyStyleChange(storeChanged(m_popupBorderColor, color));
}

void IComboBox::setPopupTextColor(uint32_t color)
{
    applyStyleChange(storeChanged(m_popupTextColor, color));
}

void IComboBox::setPopupSelectionColor(uint32_t color)
{
    applyStyleChange(storeChanged(m_popupSelectionColor, color));
}

void IComboBox::setPopupSelectionTextColor(uint32_t color)
{
    applyStyleChange(storeChanged(m_popupSelectionTextColor, color));
}

void IComboBox::setPopupPressedColor(uint32_t color)
{
    applyStyleChange(storeChanged(m_popupPressedColor, color));
}

void IComboBox::resetPopupColors()
{
    m_popupBackgroundColor = 0;
    m_popupBorderColor = 0;
    m_popupTextColor = 0;
    m_popupSelectionColor = 0;
    m_popupSelectionTextColor = 0;
    m_popupPressedColor = 0;
    applyStyleChange(true);
}

void IComboBox::setPopupShown(bool shown)
{
    applyStyleChange(storeChanged(m_popupShown, shown));
}

int IComboBox::imageRowCount(unsigned style)
{
    int rows = 2;
    if ((style & 0x20u) != 0)
        ++rows;
    if ((style & 0x8u) != 0)
        ++rows;
    return rows;
}

IComboBox* IComboBox::createInstance(WindowingSubsystem kind, IComboBoxEvents* eventProcessor)
{
    return createControlInstance<IComboBox, CWidgetComboBox, CQuickComboBox>(kind, eventProcessor);
}

void IComboBox::comboSaveParams(SavedParamList& saved, bool hadWindow, bool editable, int index,
                                ComboBoxItems items)
{
    if (!hadWindow || saved.empty())
        return;
    // Read back front to back: editable flag, index, items, then the base.
    IControl::pushFrontSavedParam(saved, std::move(items));
    IControl::pushFrontSavedParam(saved, index);
    IControl::pushFrontSavedParam(saved, editable);
}

void IComboBox::comboRestoreParams(bool editable, int index, const ComboBoxItems* items)
{
    if (items != nullptr)
    {
        if (getCount() != static_cast<int>(items->size()))
        {
            clear();
            for (const auto& item : *items)
                addItem(item.first, item.second);
        }
        if (index != getCurrentIndex() && index < getCount())
            setCurrentIndex(index);
    }
    setEditable(editable);
}

bool IComboBox::comboGetControlSize(CSize& size) const
{
    return frameOrImageControlSize(CTRL(*this), WIN(*this), m_images, size);
}

bool frameOrImageControlSize(const IControl& control, const IWindow& window, const CImageMatrix& images,
                             CSize& size)
{
    if (control.isDefaultDrawing())
    {
        const int frameHeight = window.isWindow() ? window.getFrameRect().height : 0;
        size = CSize(control.position().width, frameHeight < 1 ? control.position().height : frameHeight);
        return true;
    }
    return imageControlSize(control, images, size);
}

} // namespace Zavez::scl
