#pragma once

// The progress bar (IProgressBar): an integer value between a minimum and a
// maximum, drawn by the toolkit or painted from skin images, with an
// optional text such as "42%". CProgressBarImpl joins it to one control
// back-end.

#include "scl/ui/Static.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez::scl
{

class IProgressBar : public CControlBitmap
{
public:
    // orientation: 1 horizontal, anything else vertical.
    explicit IProgressBar(int orientation);
    virtual ~IProgressBar();
    IProgressBar(const IProgressBar&) = delete;
    IProgressBar& operator=(const IProgressBar&) = delete;

    virtual void setOrientation(int orientation) { m_orientation = orientation; }
    // "%1" stands for the value; "%%" gives one percent sign.
    virtual void setTextFormat(const hol::base::CStringUtf8& format) { m_textFormat = format; }
    // Font, position, orientation, the range 0 to 100 and the value 0, on an
    // existing Qt object; back-ends build the object first.
    virtual void create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                        int controlId);
    virtual int getMinimum() const = 0;
    virtual void setMinimum(int value) = 0;
    virtual int getMaximum() const = 0;
    virtual void setMaximum(int value) = 0;
    virtual int getValue() const = 0;
    virtual void setValue(int value) = 0;
    virtual bool isTextVisible() const = 0;
    virtual void setTextVisible(bool visible) = 0;

    int getOrientation() const { return m_orientation; }
    hol::base::CStringUtf8 getTextFormat() const { return m_textFormat; }
    // The text over the bar for a value.
    hol::base::CStringUtf8 formattedText(int value) const;

    // 1 (horizontal) for style bit 0x4000, else 2.
    static int orientationFromStyle(unsigned style);
    static IProgressBar* createInstance(WindowingSubsystem kind, int orientation);

    int32_t m_orientation = 1;
    hol::base::CStringUtf8 m_textFormat;

protected:
    bool progressGetControlSize(CSize& size) const;

    // Set by a creation that restored an earlier object's values, which the
    // defaults of create must then leave alone.
    bool m_valuesRestored = false;
};

// The values a progress bar carries over to its next Qt object.
struct CProgressBarValues
{
    int minimum = 0;
    int maximum = 100;
    int value = 0;
    bool textVisible = false;
};

template <typename TControlImpl> class CProgressBarImpl : public IProgressBar, public TControlImpl
{
public:
    explicit CProgressBarImpl(int orientation) : IProgressBar(orientation), TControlImpl() {}

    using IProgressBar::create;

    SavedParamList saveOrApplyParam(int style) override
    {
        CProgressBarValues values;
        if (TControlImpl::isWindow())
            values = {getMinimum(), getMaximum(), getValue(), isTextVisible()};
        SavedParamList saved = TControlImpl::saveOrApplyParam(style);
        if (!saved.empty())
            IControl::pushFrontSavedParam(saved, values);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        // Without saved values the new object's own values stand.
        m_valuesRestored = !saved.empty();
        CProgressBarValues values;
        if (m_valuesRestored)
            values = IControl::takeFrontSavedParam<CProgressBarValues>(saved);
        TControlImpl::postCreateControlAndRestoreParams(object, controlId, saved);
        if (!m_valuesRestored || !TControlImpl::isWindow())
            return;
        if (values.minimum != getMinimum())
            setMinimum(values.minimum);
        if (values.maximum != getMaximum())
            setMaximum(values.maximum);
        if (values.value != getValue())
            setValue(values.value);
        if (values.textVisible != isTextVisible())
            setTextVisible(values.textVisible);
    }
    bool getControlSize(CSize& size) const override { return progressGetControlSize(size); }
};

// The natural size of an image-drawn control that keeps a width or height
// its skin gave: the cell's, scaled while the form resizes the control; a
// toolkit-drawn control answers its position's size.
bool cellControlSize(const IControl& control, bool defaultDrawing, const CImageMatrix& images, CSize& size);

} // namespace Zavez::scl
