#pragma once

// The toolkit-neutral window: one library object bound to one Qt object (a
// QWidget over Qt Widgets; a QQuickItem, or a QQuickWindow for a top-level
// window, over Qt Quick). Forms hold their controls by value, so a window
// exists long before its Qt object and may outlive it: the binding is a
// guarded pointer that reads null as soon as anyone deletes the Qt object.
// Code that holds only the Qt object finds the window again through the
// object's "sclObjAddress" property. GUI thread only.

#include "scl/base/Assert.h"
#include "scl/base/ControlText.h"
#include "scl/base/Position.h"
#include "scl/base/Timer.h"

#include "hol/base/StringUtf8.h"

#include <QObject>
#include <QPointer>

#include <type_traits>
#include <vector>

class QCursor;
class QFont;
class QScreen;

namespace Zavez::scl
{

class CImage;

enum class WindowingSubsystem : int
{
    wsWidgets = 0,
    wsQuick = 1,
};

// Dynamic properties the window interface puts on its Qt objects.
inline constexpr const char* kPropObjAddress = "sclObjAddress";
inline constexpr const char* kPropDlgCtrlId = "sclDlgCtrlID";
inline constexpr const char* kPropCtrlTag = "sclCtrlTag";
// Set by forms on their Qt object: the screen a window belongs to.
inline constexpr const char* kPropOwnerScreen = "ownerScreen";

class IWindow : public CControlText, public CTimersHolder
{
public:
    IWindow();
    IWindow(QObject* object, bool owns);
    ~IWindow() override;
    // Binds this window, not owning, to the other window's Qt object.
    IWindow& operator=(const IWindow& other);
    IWindow(const IWindow&) = delete;

    using CControlText::getText;
    using CControlText::setTextOffsets;

    void setFont(const CFont& font) override;
    void setAltFont(const CFont& font) override;
    void setHoverFont(const CFont& font) override;
    void setAdjustFont(bool adjust) override;
    void setTextOffsets(const CTextOffsets& offsets) override;

    virtual void attachQObject(QObject* object, bool owns);
    virtual void detachQObject();
    // Stops the timers, destroys the child windows, then deletes the Qt object.
    virtual void destroyWindow();
    virtual void setVisible(bool visible);
    virtual WindowingSubsystem windowingSubsystem() const = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool hasFocus() const = 0;
    virtual bool isTabStop() const = 0;
    virtual void setTabStop(bool tabStop) = 0;
    virtual void setFocus() = 0;
    virtual bool isTopLevel() const = 0;
    virtual IWindow* parentWindow(bool includeTopLevel) const = 0;
    virtual void setParent(IWindow* parent) = 0;
    virtual QCursor getCursor() const = 0;
    virtual void setCursor(const QCursor& cursor) = 0;
    virtual void unsetCursor() = 0;
    virtual bool isVisible() const = 0;
    virtual bool isHidden() const = 0;
    virtual bool isModal() const = 0;
    virtual bool isActiveWindow() const = 0;
    virtual bool isFullScreen() const = 0;
    virtual CPosition getClientRect() const = 0;
    virtual CPosition getFrameRect() const = 0;
    virtual CPosition getWindowRect() const = 0;
    virtual CPoint mapFromGlobal(const CPoint& point) const = 0;
    virtual CPoint mapToGlobal(const CPoint& point) const = 0;
    virtual hol::base::CStringUtf8 styleSheetText() const = 0;
    virtual bool isAncestorOf(IWindow* other) const = 0;
    virtual void close() = 0;
    virtual void invalidate() = 0;
    virtual void lockUpdates(bool lock) = 0;
    virtual bool renderToImage(CImage& image, const CPoint& offset) = 0;
    virtual void setWindowModality(int modality, bool applicationModal) = 0;
    virtual void setGeometry(const CPosition& position) = 0;
    virtual void refresh() = 0;
    virtual CSize getMinimumSize() const = 0;
    virtual void setMinimumSize(const CSize& size) = 0;
    virtual void setWindowVisible(bool show) = 0;
    virtual void setQFont(const QFont& font) = 0;
    virtual void pushText(const hol::base::CStringUtf8& text) = 0;
    virtual void updateStyle() = 0;
    virtual void contentChanged() = 0;
    virtual void lower() = 0;
    virtual void raise() = 0;
    virtual void stackUnder(IWindow* other) = 0;
    // Binds a freshly created Qt object, owning it.
    virtual void postCreateWindow(QObject* qObject, int controlId);

    QObject* qObject() const;
    bool isWindow() const { return !m_window.isNull(); }
    bool ownsQtObject() const { return m_ownsQtObject; }
    int dlgCtrlId() const;
    void setDlgCtrlId(int id);
    hol::base::CStringUtf8 ctrlTag() const;
    void setCtrlTag(const hol::base::CStringUtf8& tag);
    std::vector<IWindow*> childWindows() const;
    IWindow* childWindowByDlgCtrlId(int id) const;
    // The outermost ancestor; null (never this window) without a parent.
    IWindow* rootWindow(bool includeTopLevel) const;
    IWindow* topLevelParent(bool includeTopLevel) const;
    QScreen* screen() const;
    void getClientRect(CPosition& rect) const { rect = getClientRect(); }
    void getFrameRect(CPosition& rect) const { rect = getFrameRect(); }
    CPosition mapFromGlobal(const CPosition& position) const;
    CPosition mapToGlobal(const CPosition& position) const;
    void move(int x, int y);
    void move(const CPoint& point) { move(point.x, point.y); }
    void resize(int width, int height);
    void resize(const CSize& size) { resize(size.width, size.height); }
    void setGeometry(int x, int y, int width, int height);
    // A full-screen window grows around its centre.
    void setClientSize(const CSize& size);
    void setClientSize(int width, int height) { setClientSize(CSize(width, height)); }
    void setMinimumSize(int width, int height) { setMinimumSize(CSize(width, height)); }

    static IWindow* windowFromQObject(const QObject* object);
    static std::vector<IWindow*> topLevelWindows();
    static IWindow* focusWindow();
    static CPoint cursorPos();
    static void setCursorPos(const CPoint& point);
    static void setCursorPos(int x, int y) { setCursorPos(CPoint(x, y)); }
    static void showTopLevelWindows();
    // "HOL" and the object's address in upper-case hexadecimal.
    static QString objectNameFor(const QObject* object);

protected:
    QPointer<QObject> m_window;
    bool m_ownsQtObject = false;

private:
    void applyFontChange(bool pushFont, const CFont& font);
};

namespace detail
{
template <typename Target, typename T>
using CastResult = std::conditional_t<std::is_const_v<T>, const Target, Target>;

// The body of the cast checks (WIN, CTRL and the others): the failed check
// names the cast that made it.
template <typename Target, typename T> CastResult<Target, T>* checkedCast(T* obj, const char* function)
{
    auto* ptr = dynamic_cast<CastResult<Target, T>*>(obj);
    if (!(obj == nullptr || ptr != nullptr))
        assertionFailed("obj == nullptr || ptr != nullptr", function, __FILE__, __LINE__);
    return ptr;
}
} // namespace detail

// The cast checks of the library: a null pointer gives null, an object of
// another kind stops the program.
template <typename T> detail::CastResult<IWindow, T>* WIN(T* obj)
{
    return detail::checkedCast<IWindow>(obj, "WIN");
}

template <typename T> detail::CastResult<IWindow, T>& WIN(T& obj)
{
    return *WIN(&obj);
}

} // namespace Zavez::scl
