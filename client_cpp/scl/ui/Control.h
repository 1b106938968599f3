#pragma once

// Controls: windows that sit in a form at a skin position, follow the
// form's resize rules, carry a style word and can be created again without
// losing their state. CControlPosition keeps the positions and rules,
// IControl the style word and the re-creation protocol, and
// CControlImpl<TWindow> joins the control to one window back-end (Qt
// Widgets or Qt Quick): the same source serves both.

#include "scl/base/Assert.h"
#include "scl/base/Position.h"
#include "scl/base/Resizer.h"
#include "scl/ui/Window.h"

#include "hol/base/StringUtf8.h"

#include <list>
#include <memory>
#include <utility>

namespace Zavez::scl
{

// State saved from a control's old Qt object while it is created again:
// untyped heap elements, each owned by the list until taken out. The most
// derived kind's elements come first.
using SavedParamList = std::list<void*>;

// Style-word bits of every control.
inline constexpr int kStyleHasDisabledImage = 0x20;
inline constexpr int kStyleHidden = 0x40;
inline constexpr int kStyleNoTabStop = 0x800;

// Positions, resize rules and layout of anything placed by a skin. T is the
// most derived mix-in user; it supplies updateGeometry ().
template <typename T> class CControlPosition
{
public:
    virtual ~CControlPosition() = default;

    // Both the current and the reference position; then a new layout.
    virtual void setPosition(const CPosition& position)
    {
        m_position = position;
        m_referencePosition = position;
        static_cast<T*>(this)->updateGeometry();
    }
    virtual void setReferencePosition(const CPosition& position) { m_referencePosition = position; }
    virtual void setResizeParams(const CResizeParams& params)
    {
        m_resizeParams = params;
        m_altResizeParams = params;
    }
    virtual void setAltResizeParams(const CResizeParams& params) { m_altResizeParams = params; }
    // Moves the control down by the height of a main window's shown menu bar.
    virtual void adjustForMenuBar(IWindow* window)
    {
        const int height = menuBarHeight(window);
        if (height <= 0)
            return;
        CPosition moved = m_position;
        moved.y += height;
        setPosition(moved);
    }
    // The natural size; false when the control has none.
    virtual bool getControlSize(CSize& size) const
    {
        (void)size;
        return false;
    }
    // Runs after a layout took the natural size.
    virtual void adjustControlSize() {}

    const CPosition& position() const { return m_position; }
    const CPosition& referencePosition() const { return m_referencePosition; }
    const CResizeParams& resizeParams() const { return m_resizeParams; }
    const CResizeParams& altResizeParams() const { return m_altResizeParams; }

    // The height of the shown menu bar of a main window; 0 for anything else.
    static int menuBarHeight(const IWindow* window);

protected:
    CPosition m_position;
    CPosition m_referencePosition;
    CResizeParams m_resizeParams;
    CResizeParams m_altResizeParams;
};

int mainWindowMenuBarHeight(const IWindow* window);

template <typename T> int CControlPosition<T>::menuBarHeight(const IWindow* window)
{
    return mainWindowMenuBarHeight(window);
}

class IControl : public CControlPosition<IControl>
{
public:
    IControl() = default;
    ~IControl() override;

    // 0x1 enabled or 0x2 disabled, plus 0x4 under the mouse.
    virtual int drawState() const;
    virtual bool noDisabledImages() const { return (m_style & kStyleHasDisabledImage) == 0; }
    virtual hol::base::CStringUtf8 toolTip() const = 0;
    virtual void setToolTip(const hol::base::CStringUtf8& text) = 0;
    // Saves the state of the existing Qt object, destroys it and takes the
    // new style word.
    virtual SavedParamList saveOrApplyParam(int style);
    // Restores the saved state on the new Qt object (already bound here).
    virtual void postCreateControlAndRestoreParams(QObject* object, int controlId,
                                                   SavedParamList& savedParams);

    void updateGeometry();
    bool isResizedByForm() const;
    bool isResizedByForm(const IWindow* form) const;
    CResizer makeResizer() const;
    // The window's geometry without touching the stored position.
    void setWindowGeometry(int x, int y, int width, int height);
    bool isDefaultDrawing() const { return m_defaultDrawing; }
    int style() const { return m_style; }

    static void* extractFrontSavedParam(SavedParamList& savedParams);
    // Typed helpers for the kinds: a kind puts its own elements at the front
    // after the base saved, and takes them from the front before it restores.
    template <typename V> static void pushFrontSavedParam(SavedParamList& savedParams, V value)
    {
        savedParams.push_front(new V(std::move(value)));
    }
    template <typename V> static V takeFrontSavedParam(SavedParamList& savedParams)
    {
        std::unique_ptr<V> value(static_cast<V*>(extractFrontSavedParam(savedParams)));
        return std::move(*value);
    }

    static int qtAlignment(int hAnchor, int vAnchor);
    static int qtHorizontalAlignment(int hAnchor);
    static int qtVerticalAlignment(int vAnchor);

protected:
    int m_style = 0;
    bool m_defaultDrawing = false;
};

// The tail every kind's create shares: the font and the position on the new
// Qt object. False, and nothing done, without one.
bool applyCreatedFontAndPosition(IControl& control, const CFont& font, const CPosition& position);

template <typename T> detail::CastResult<IControl, T>* CTRL(T* obj)
{
    return detail::checkedCast<IControl>(obj, "CTRL");
}

template <typename T> detail::CastResult<IControl, T>& CTRL(T& obj)
{
    return *CTRL(&obj);
}

// The factory rule of every control kind: kind 0 makes the Qt Widgets
// class, kind 1 the Qt Quick class, any other kind nothing. A kind without a
// Quick class passes void as TQuick and gives nothing for kind 1. The caller
// owns the result.
template <typename TInterface, typename TWidgets, typename TQuick, typename... Args>
TInterface* createControlInstance(WindowingSubsystem kind, Args&&... args)
{
    switch (kind)
    {
    case WindowingSubsystem::wsWidgets:
        return new TWidgets(std::forward<Args>(args)...);
    case WindowingSubsystem::wsQuick:
        if constexpr (std::is_void_v<TQuick>)
            return nullptr;
        else
            return new TQuick(std::forward<Args>(args)...);
    }
    return nullptr;
}

// A control over one window back-end (CWidgetWindow or CQuickWindow).
template <typename TWindow> class CControlImpl : public IControl, public TWindow
{
public:
    CControlImpl() = default;
    CControlImpl(QObject* object, bool owns) : IControl(), TWindow(object, owns)
    {
        if (TWindow::isWindow())
        {
            m_position = TWindow::getFrameRect();
            m_referencePosition = m_position;
        }
    }

    using TWindow::getClientRect;
    using TWindow::getFrameRect;
    using TWindow::getText;
    using TWindow::setGeometry;

    void postCreateControlAndRestoreParams(QObject* object, int controlId,
                                           SavedParamList& savedParams) override
    {
        TWindow::postCreateWindow(object, controlId);
        IControl::postCreateControlAndRestoreParams(object, controlId, savedParams);
    }

    // The stored position follows every geometry change, anchors included.
    void setGeometry(const CPosition& position) override
    {
        TWindow::setGeometry(position);
        m_position = position;
    }
    void setFont(const CFont& font) override
    {
        TWindow::setFont(font);
        if (TWindow::isWindow())
            updateGeometry();
    }
    void setAltFont(const CFont& font) override
    {
        TWindow::setAltFont(font);
        if (TWindow::isWindow())
            updateGeometry();
    }
    void setHoverFont(const CFont& font) override
    {
        TWindow::setHoverFont(font);
        if (TWindow::isWindow())
            updateGeometry();
    }
};

} // namespace Zavez::scl
