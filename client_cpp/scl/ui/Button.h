#pragma once

// The push button (text or skinned from a column of state images, with an
// optional icon, checkable or auto-repeating) and the check box / radio
// button. Both report only user actions (and click, and setChecked with its
// notify flag) to a listener given at construction.

#include "scl/ui/ButtonImages.h"
#include "scl/ui/Static.h"

namespace Zavez::scl
{

class IButton;
class ICheckBox;

class IButtonEvents
{
public:
    virtual void buttonClicked(IButton* source) = 0;

protected:
    ~IButtonEvents() = default;
};

class ICheckBoxEvents
{
public:
    virtual void checkBoxClicked(ICheckBox* source) = 0;

protected:
    ~ICheckBoxEvents() = default;
};

class IButton : public CControlBitmap
{
public:
    IButton(IButtonEvents* eventProcessor, bool notifyOnPress, bool fitImagesToText);
    virtual ~IButton();

    virtual void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                        const CFont& font, int style, int controlId, const CFont* altFont,
                        const CFont* hoverFont) = 0;
    virtual bool isDown() const = 0;
    virtual void setDown(bool down) = 0;
    virtual bool isCheckable() const = 0;
    virtual void setCheckable(bool checkable) = 0;
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked) = 0;
    virtual bool autoRepeat() const = 0;
    virtual void setAutoRepeat(bool repeat) = 0;
    virtual void click() = 0;

    // Loads a non-null image as the state grid (one column, the style's
    // rows), then creates.
    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, const CImage& image, int style, int controlId, const CFont* altFont,
                const CFont* hoverFont);

    static int imageRowCount(int style) { return buttonImageRowCount(style); }
    static IButton* createInstance(WindowingSubsystem kind, IButtonEvents* listener, bool notifyOnPress,
                                   bool fitImagesToText);

    void setSelected(bool on);
    void setTextHAlign(int align);
    void setTextVAlign(int align);
    // The rectangle the text is drawn in; a null rectangle means the client
    // rectangle.
    CPosition textRect(const CPosition& rect = CPosition()) const;
    void notifyClicked();

    CImageMatrix m_iconImages;
    CSize m_iconSize;
    CPosition m_iconPosition;
    CPosition m_iconReferencePosition;
    CResizeParams m_iconResizeRule;
    CResizeParams m_iconAltResizeRule;
    bool m_notifyOnPress = false;
    bool m_fitImagesToText = false;
    int32_t m_textHAlign = 1;
    int32_t m_textVAlign = 1;
    bool m_selected = false;
    IButtonEvents* m_eventProcessor = nullptr;

protected:
    void createTail(const CPosition& position, const hol::base::CStringUtf8& text, const CFont& font,
                    const CFont* altFont, const CFont* hoverFont);
    void buttonSetText(const hol::base::CStringUtf8& text);
    bool buttonGetControlSize(CSize& size) const;
    // The style again and a repaint, once there is a Qt object.
    void restyle();
    // Three-slice stretching of the state images to a one-line text.
    void fitImagesToText(const hol::base::CStringUtf8& text);
};

template <typename TControlImpl> class CButtonImpl : public IButton, public TControlImpl
{
public:
    CButtonImpl(IButtonEvents* eventProcessor, bool notifyOnPress, bool fitImagesToText)
        : IButton(eventProcessor, notifyOnPress, fitImagesToText), TControlImpl()
    {
    }

    using CControlText::getText;
    using IButton::create;

    int drawState() const override
    {
        int state = TControlImpl::drawState();
        if (m_selected || isDown() || isChecked())
            state |= kStatePressed;
        return state;
    }
    void setText(const hol::base::CStringUtf8& text) override { buttonSetText(text); }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        TControlImpl::postCreateControlAndRestoreParams(object, controlId, saved);
        if (m_selected && !isDown())
        {
            m_selected = false;
            setSelected(true);
        }
    }
    bool getControlSize(CSize& size) const override { return buttonGetControlSize(size); }
};

class ICheckBox : public CControlBitmap
{
public:
    explicit ICheckBox(ICheckBoxEvents* eventProcessor);
    virtual ~ICheckBox();

    virtual void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                        const CFont& font, int style, int controlId, const CFont* altFont) = 0;
    virtual bool isDown() const = 0;
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked, bool notify) = 0;
    virtual void click() = 0;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, const CImage& image, int style, int controlId, const CFont* altFont);

    static int imageRowCount(int style) { return checkBoxImageRowCount(style); }
    static ICheckBox* createInstance(WindowingSubsystem kind, ICheckBoxEvents* eventProcessor);

    // A radio button: style bit 0x100 or 0x2000 (0x2000 also starts a group).
    bool isRadioStyle() const;
    void notifyClicked();

    bool m_isRadio = false;
    ICheckBoxEvents* m_eventProcessor = nullptr;

protected:
    void createTail(const CPosition& position, const hol::base::CStringUtf8& text, const CFont& font,
                    const CFont* altFont);
    void checkBoxSetText(const hol::base::CStringUtf8& text);
    CPoint checkBoxTextOffsetTopLeft() const;
    bool checkBoxGetControlSize(CSize& size) const;
};

template <typename TControlImpl> class CCheckBoxImpl : public ICheckBox, public TControlImpl
{
public:
    explicit CCheckBoxImpl(ICheckBoxEvents* eventProcessor) : ICheckBox(eventProcessor), TControlImpl() {}

    using CControlText::getText;
    using ICheckBox::create;

    int drawState() const override
    {
        int state = TControlImpl::drawState();
        if (isDown() || isChecked())
            state |= kStatePressed;
        return state;
    }
    CPoint textOffsetTopLeft() const override { return checkBoxTextOffsetTopLeft(); }
    void setText(const hol::base::CStringUtf8& text) override { checkBoxSetText(text); }
    SavedParamList saveOrApplyParam(int style) override
    {
        const bool hadWindow = TControlImpl::isWindow();
        const bool checked = hadWindow && isChecked();
        SavedParamList saved = TControlImpl::saveOrApplyParam(style);
        if (hadWindow && !saved.empty())
            IControl::pushFrontSavedParam(saved, checked);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        const bool checked = saved.empty() ? false : IControl::takeFrontSavedParam<bool>(saved);
        TControlImpl::postCreateControlAndRestoreParams(object, controlId, saved);
        if (checked != isChecked())
            setChecked(checked, false);
    }
    bool getControlSize(CSize& size) const override { return checkBoxGetControlSize(size); }
};

} // namespace Zavez::scl
