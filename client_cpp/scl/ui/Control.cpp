#include "scl/ui/Control.h"

#include "scl/ui/Form.h"

#include <QMainWindow>
#include <QWidget>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

int mainWindowMenuBarHeight(const IWindow* window)
{
    if (!window || !window->isWindow())
        return 0;
    auto* mainWindow = qobject_cast<QMainWindow*>(window->qObject());
    if (!mainWindow)
        return 0;
    QWidget* menu = mainWindow->menuWidget();
    if (!menu || menu->isHidden())
        return 0;
    return menu->height();
}

IControl::~IControl() = default;

int IControl::drawState() const
{
    const IWindow& window = WIN(*this);
    int flags = window.isEnabled() ? 0x1 : 0x2;
    CPoint p = window.mapFromGlobal(IWindow::cursorPos());
    const CPosition r = window.getClientRect();
    // Qt Quick reports a point on the right or bottom edge as inside.
    if (window.windowingSubsystem() == WindowingSubsystem::wsQuick && !r.isNull())
    {
        if (p.x == r.right())
            p.x -= 1;
        if (p.y == r.bottom())
            p.y -= 1;
    }
    if (r.contains(p))
        flags |= 0x4;
    return flags;
}

bool applyCreatedFontAndPosition(IControl& control, const CFont& font, const CPosition& position)
{
    IWindow& window = WIN(control);
    if (!window.isWindow())
        return false;
    window.setFont(font);
    control.setPosition(position);
    return true;
}

SavedParamList IControl::saveOrApplyParam(int style)
{
    SavedParamList savedParams;
    IWindow& window = WIN(*this);
    if (window.isWindow())
    {
        savedParams.push_back(new bool(window.isEnabled()));
        savedParams.push_back(new bool(window.isHidden()));
        savedParams.push_back(new CStringUtf8(window.getText()));
        window.destroyWindow();
    }
    m_style = style;
    return savedParams;
}

void IControl::postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& savedParams)
{
    (void)object;
    (void)controlId;
    IWindow& window = WIN(*this);
    bool hidden = false;
    if (!savedParams.empty())
    {
        const bool enabled = takeFrontSavedParam<bool>(savedParams);
        if (enabled != window.isEnabled())
            window.setEnabled(enabled);
        hidden = takeFrontSavedParam<bool>(savedParams);
        const CStringUtf8 text = takeFrontSavedParam<CStringUtf8>(savedParams);
        // A text the kind already gave the new object wins.
        if (window.getText().isEmpty())
            window.setText(text);
        SCL_ASSERT(savedParams.empty());
    }
    else
    {
        hidden = (m_style & kStyleHidden) != 0;
    }
    if (hidden && !window.isHidden())
        window.setWindowVisible(false);
    else if (!hidden && window.isHidden())
        window.setWindowVisible(true);
    const bool tabStop = (m_style & kStyleNoTabStop) == 0;
    if (tabStop != window.isTabStop())
        window.setTabStop(tabStop);
}

void IControl::updateGeometry()
{
    if (!(m_position.widthGiven && m_position.heightGiven))
    {
        CSize natural;
        if (getControlSize(natural))
        {
            if (!m_position.widthGiven)
                m_position.width = natural.width;
            if (!m_position.heightGiven)
                m_position.height = natural.height;
            adjustControlSize();
            if (!isResizedByForm())
            {
                m_referencePosition.width = m_position.width;
                m_referencePosition.height = m_position.height;
            }
        }
    }
    const CPoint corner = m_position.topLeft();
    if (auto* window = dynamic_cast<IWindow*>(this); window && window->isWindow())
        setWindowGeometry(corner.x, corner.y, m_position.width, m_position.height);
}

bool IControl::isResizedByForm() const
{
    const IWindow* window = WIN(this);
    if (!window->isWindow())
        return false;
    for (const IWindow* parent = window->parentWindow(true); parent; parent = parent->parentWindow(true))
        if (dynamic_cast<const IForm*>(parent))
            return isResizedByForm(parent);
    return false;
}

bool IControl::isResizedByForm(const IWindow* form) const
{
    const auto* asForm = dynamic_cast<const IForm*>(form);
    if (!asForm)
        return false;
    const CResizeParams& rule = asForm->isAltLayout() ? m_altResizeParams : m_resizeParams;
    if (rule.widthMode == 0 && rule.heightMode == 0)
        return false;
    return asForm->isResized();
}

CResizer IControl::makeResizer() const
{
    const IWindow* window = WIN(this);
    const IWindow* parent = window->isWindow() ? window->parentWindow(true) : nullptr;
    if (const auto* form = dynamic_cast<const IForm*>(parent))
        return CResizer(form->referenceLayoutSize(), form->currentLayoutSize(),
                        form->isAltLayout() ? m_altResizeParams : m_resizeParams);
    return CResizer(m_position.size(), m_position.size(), m_resizeParams);
}

void IControl::setWindowGeometry(int x, int y, int width, int height)
{
    const CPosition saved = m_position;
    WIN(*this).setGeometry(x, y, width, height);
    m_position = saved;
}

void* IControl::extractFrontSavedParam(SavedParamList& savedParams)
{
    SCL_ASSERT(!savedParams.empty());
    void* front = savedParams.front();
    savedParams.pop_front();
    return front;
}

int IControl::qtHorizontalAlignment(int hAnchor)
{
    switch (hAnchor)
    {
    case 0:
        return 0x1;
    case 2:
        return 0x2;
    default:
        return 0x4;
    }
}

int IControl::qtVerticalAlignment(int vAnchor)
{
    switch (vAnchor)
    {
    case 0:
        return 0x20;
    case 2:
        return 0x40;
    default:
        return 0x80;
    }
}

int IControl::qtAlignment(int hAnchor, int vAnchor)
{
    return qtHorizontalAlignment(hAnchor) | qtVerticalAlignment(vAnchor);
}

} // namespace Zavez::scl
