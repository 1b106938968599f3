#pragma once

// The combo box (IComboBox): a drop-down list of text items that each carry
// a 64-bit value and may be made editable. CComboBoxImpl joins it to one
// control back-end.

#include "scl/ui/Static.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Zavez::scl
{

class CImage;
class IComboBox;

class IComboBoxEvents
{
public:
    // The player picked another item, or the current one again.
    virtual void comboBoxSelChanged(IComboBox* source, int index)
    {
        (void)source;
        (void)index;
    }
    virtual void comboBoxPopupWillShow(IComboBox* source) { (void)source; }

protected:
    ~IComboBoxEvents() = default;
};

// The items a combo box carries over to its next Qt object.
using ComboBoxItems = std::vector<std::pair<hol::base::CStringUtf8, int64_t>>;

class IComboBox : public CControlBitmap
{
public:
    explicit IComboBox(IComboBoxEvents* eventProcessor);
    virtual ~IComboBox();
    IComboBox(const IComboBox&) = delete;
    IComboBox& operator=(const IComboBox&) = delete;

    // Applies the font and the position to an existing Qt object; back-ends
    // build the object first.
    virtual void create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                        int controlId);
    virtual int getCount() const = 0;
    virtual int getCurrentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;
    virtual hol::base::CStringUtf8 getItemText(int index) const = 0;
    virtual void setItemText(int index, const hol::base::CStringUtf8& text) = 0;
    // 0 when the item carries no value.
    virtual int64_t getItemData(int index) const = 0;
    virtual void setItemData(int index, int64_t value) = 0;
    virtual CImage getItemImage(int index) const = 0;
    virtual void setItemImage(int index, const CImage& image) = 0;
    virtual void addItem(const hol::base::CStringUtf8& text, int64_t value) = 0;
    virtual void removeItem(int index) = 0;
    virtual void setMaxVisibleItems(int count) = 0;
    virtual void clear() = 0;
    virtual bool isEditable() const = 0;
    virtual void setEditable(bool editable) = 0;
    virtual void setStyleSheet(const hol::base::CStringUtf8& sheet) = 0;

    void setHAlign(int align);
    void setVAlign(int align);
    void setPopupBackgroundColor(uint32_t color);
    void setPopupBorderColor(uint32_t color);
    void setPopupTextColor(uint32_t color);
    void setPopupSelectionColor(uint32_t color);
    void setPopupSelectionTextColor(uint32_t color);
    void setPopupPressedColor(uint32_t color);
    void resetPopupColors();
    void setPopupShown(bool shown);

    // State rows of the combo box and picker skin images.
    static int imageRowCount(unsigned style);
    static IComboBox* createInstance(WindowingSubsystem kind, IComboBoxEvents* eventProcessor);

    int32_t m_hAlign = 1;
    int32_t m_vAlign = 1;
    uint32_t m_popupBackgroundColor = 0;
    uint32_t m_popupBorderColor = 0;
    uint32_t m_popupTextColor = 0;
    uint32_t m_popupSelectionColor = 0;
    uint32_t m_popupSelectionTextColor = 0;
    uint32_t m_popupPressedColor = 0;
    bool m_popupShown = false;
    IComboBoxEvents* m_eventProcessor = nullptr;

protected:
    void comboSaveParams(SavedParamList& saved, bool hadWindow, bool editable, int index,
                         ComboBoxItems items);
    void comboRestoreParams(bool editable, int index, const ComboBoxItems* items);
    bool comboGetControlSize(CSize& size) const;

private:
    void applyStyleChange(bool changed);
};

// The natural size of the combo box and the date-time picker: drawn by the
// toolkit, the position's width and the widget's own height; drawn from
// images, one cell of the grid.
bool frameOrImageControlSize(const IControl& control, const IWindow& window, const CImageMatrix& images,
                             CSize& size);

template <typename TControlImpl> class CComboBoxImpl : public IComboBox, public TControlImpl
{
public:
    explicit CComboBoxImpl(IComboBoxEvents* eventProcessor) : IComboBox(eventProcessor), TControlImpl() {}

    using IComboBox::create;

    int drawState() const override
    {
        int state = TControlImpl::drawState();
        if (m_popupShown)
            state |= 0x8;
        return state;
    }
    SavedParamList saveOrApplyParam(int style) override
    {
        const bool hadWindow = TControlImpl::isWindow();
        ComboBoxItems items;
        int index = -1;
        bool editable = false;
        if (hadWindow)
        {
            index = getCurrentIndex();
            const int count = getCount();
            items.reserve(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
                items.emplace_back(getItemText(i), getItemData(i));
            editable = isEditable();
        }
        SavedParamList saved = TControlImpl::saveOrApplyParam(style);
        comboSaveParams(saved, hadWindow, editable, index, std::move(items));
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        bool editable = false;
        int index = -1;
        ComboBoxItems items;
        const bool restore = !saved.empty();
        if (restore)
        {
            editable = IControl::takeFrontSavedParam<bool>(saved);
            index = IControl::takeFrontSavedParam<int>(saved);
            items = IControl::takeFrontSavedParam<ComboBoxItems>(saved);
        }
        TControlImpl::postCreateControlAndRestoreParams(object, controlId, saved);
        comboRestoreParams(editable, index, restore ? &items : nullptr);
    }
    bool getControlSize(CSize& size) const override { return comboGetControlSize(size); }
};

} // namespace Zavez::scl
