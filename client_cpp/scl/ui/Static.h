#pragma once

// The image-grid base of every skinnable control, and the static control:
// a label that shows a plain or rich text, a text drawn with character
// images, one cell of its image grid or an animated image, and reports
// clicks, link activations and tool-tip requests to its listener.
// CStaticImpl joins the static to one control back-end. GUI thread only.

#include "scl/base/ImageMatrix.h"
#include "scl/ui/Ampersands.h"
#include "scl/ui/Control.h"

#include "hol/base/StringUtf8.h"

namespace Zavez::scl
{

class CFont;
class IStatic;

// A control is drawn from these images exactly when the grid has cells,
// otherwise by the toolkit.
class CControlBitmap
{
public:
    CImageMatrix m_images;

    virtual void unloadImages();
    virtual void reloadImages();

protected:
    ~CControlBitmap() = default;
};

class IStaticEvents
{
public:
    virtual void staticClicked(IStatic* source);
    virtual bool staticLinkActivated(IStatic* source, const hol::base::CStringUtf8& link);
    // text arrives holding the control's own tip; answer whether to show it.
    virtual bool staticToolTipRequested(IStatic* source, const CPoint& position,
                                        hol::base::CStringUtf8& text);

protected:
    ~IStaticEvents() = default;
};

class IStatic : public CControlBitmap
{
public:
    explicit IStatic(CCharImages* charImages);
    virtual ~IStatic();

    virtual bool isRichText() const;
    virtual void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                        const CFont& font, int style, int controlId) = 0;
    virtual void showImageCell(int column, int row);
    virtual bool wordWrap() const = 0;
    virtual void setWordWrap(bool wrap) = 0;

    // Loads a non-null image as the whole grid, then creates.
    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, const CImage& image, int style, int controlId);
    void updateImage() { showImageCell(m_imageColumn, m_imageRow); }
    void setCharImages(CCharImages* table);
    void setKeepAspectRatio(bool on);
    void setKeepAspectRatioByExpanding(bool on);
    // Where the current cell is drawn, in the control's own coordinates.
    CPosition imageRect() const;
    CPosition imageRectInParent() const;
    void notifyClicked();

    CCharImages* charImages() const { return m_charImages; }
    IStaticEvents* eventProcessor() const { return m_eventProcessor; }
    void setEventProcessor(IStaticEvents* events) { m_eventProcessor = events; }
    const hol::base::CStringUtf8& storedText() const { return m_text; }
    int imageColumn() const { return m_imageColumn; }
    int imageRow() const { return m_imageRow; }
    bool keepAspectRatio() const { return m_keepAspectRatio; }
    bool keepAspectRatioByExpanding() const { return m_keepAspectRatioByExpanding; }

    static IStatic* createInstance(WindowingSubsystem kind, CCharImages* charImages);

    CCharImages* m_charImages = nullptr;
    IStaticEvents* m_eventProcessor = nullptr;
    hol::base::CStringUtf8 m_text;
    int32_t m_imageColumn = 0;
    int32_t m_imageRow = 0;
    bool m_keepAspectRatio = false;
    bool m_keepAspectRatioByExpanding = false;
    bool m_showToolTip = false;
    double m_opacity = -1.0;
    // The skin's "info": the tip shows at once on enter, a click toggles it.
    bool m_info = false;

protected:
    // The steps the back-ends share; the template calls them from its
    // overrides of the window and control operations.
    void createTail(const CPosition& position, const hol::base::CStringUtf8& text, const CFont& font);
    void staticSetText(const hol::base::CStringUtf8& text);
    void staticSetEnabled(bool enable);
    bool staticGetControlSize(CSize& size) const;
    void staticAdjustControlSize(CPosition& position);
    void staticSaveParams(SavedParamList& saved, bool hadWindow, bool wrap);
};

// The cast check to the static: null gives null, another kind stops.
template <typename T> detail::CastResult<IStatic, T>* STAT(T* obj)
{
    return detail::checkedCast<IStatic>(obj, "STAT");
}

template <typename T> detail::CastResult<IStatic, T>& STAT(T& obj)
{
    return *STAT(&obj);
}

template <typename TControlImpl> class CStaticImpl : public IStatic, public TControlImpl
{
public:
    explicit CStaticImpl(CCharImages* charImages) : IStatic(charImages), TControlImpl() {}

    using CControlText::getText;
    using IStatic::create;

    void setEnabled(bool enable) override
    {
        TControlImpl::setEnabled(enable);
        staticSetEnabled(enable);
    }
    void getText(hol::base::CStringUtf8& text) const override { text = m_text; }
    void setText(const hol::base::CStringUtf8& text) override { staticSetText(text); }

    SavedParamList saveOrApplyParam(int style) override
    {
        const bool hadWindow = TControlImpl::isWindow();
        const bool wrap = hadWindow && wordWrap();
        SavedParamList saved = TControlImpl::saveOrApplyParam(style);
        staticSaveParams(saved, hadWindow, wrap);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        const bool wrap = saved.empty() ? false : IControl::takeFrontSavedParam<bool>(saved);
        TControlImpl::postCreateControlAndRestoreParams(object, controlId, saved);
        if (wrap != wordWrap())
            setWordWrap(wrap);
    }
    bool getControlSize(CSize& size) const override { return staticGetControlSize(size); }
    void adjustControlSize() override { staticAdjustControlSize(this->m_position); }
};

} // namespace Zavez::scl
