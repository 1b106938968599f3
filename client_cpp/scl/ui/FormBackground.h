#pragma once

// The first base of every form: the background static behind all other
// controls, the size the background asks of the form, and the reference
// size of the form's layout (the size the skin placed the controls for).

#include "scl/base/Position.h"

namespace Zavez::scl
{

class CImage;
class IForm;
class IStatic;

class CFormBackground
{
public:
    explicit CFormBackground(IForm* form);
    virtual ~CFormBackground();
    CFormBackground(const CFormBackground&) = delete;
    CFormBackground& operator=(const CFormBackground&) = delete;

    // 0 without a background image; else the image's size plus the extras.
    virtual int backgroundWidth() const;
    virtual int backgroundHeight() const;
    // What the form adds around the background image.
    virtual int extraWidth() const { return 0; }
    virtual int extraHeight() const { return 0; }
    // Gives the form's client area the background's size.
    virtual void fitToBackground();

    IStatic* backgroundStatic();
    void createBackground();
    void setBackgroundImage(const CImage& image);
    CImage backgroundImage() const;
    // The size the layout is shown at now, without the extras.
    CSize currentLayoutSize() const;

    const CSize& referenceLayoutSize() const { return m_referenceLayoutSize; }
    void setReferenceLayoutSize(const CSize& size) { m_referenceLayoutSize = size; }
    bool isLayoutFrozen() const { return m_layoutFrozen; }
    void setLayoutFrozen(bool frozen)
    {
        if (frozen == m_layoutFrozen)
            return;
        m_layoutFrozen = frozen;
        layoutFrozenChanged();
    }
    // Set by the skin loader when the skin lets the player resize the form
    // by hand; false until then.
    bool isManualResize() const { return m_manualResize; }
    void setManualResize(bool manual);
    // The size of the skin's background image (theme included) as the skin
    // loader read it; 0 x 0 without one.
    const CSize& imageSize() const { return m_imageSize; }
    void setImageSize(const CSize& size) { m_imageSize = size; }

protected:
    // The flag changed; the form's window follows it.
    virtual void manualResizeChanged() {}
    // The frozen-layout flag changed; the form's window may hold its own
    // layout work until the flag drops.
    virtual void layoutFrozenChanged() {}
    // The background static's Qt object goes; the static object stays.
    void destroyBackgroundWindow();

    IForm* m_form;
    IStatic* m_backgroundStatic = nullptr;
    CSize m_referenceLayoutSize;
    bool m_layoutFrozen = false;
    bool m_manualResize = false;
    CSize m_imageSize;
};

} // namespace Zavez::scl
