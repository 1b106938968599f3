#include "scl/ui/FormBackground.h"

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/ui/Form.h"
#include "scl/ui/Static.h"

#include <QWidget>

namespace Zavez::scl
{

CFormBackground::CFormBackground(IForm* form) : m_form(form) {}

CFormBackground::~CFormBackground()
{
    delete m_backgroundStatic;
}

IStatic* CFormBackground::backgroundStatic()
{
    if (!m_backgroundStatic)
        m_backgroundStatic = IStatic::createInstance(WIN(m_form)->windowingSubsystem(), nullptr);
    return m_backgroundStatic;
}

int CFormBackground::backgroundWidth() const
{
    if (!m_backgroundStatic || m_backgroundStatic->m_images.isEmpty())
        return 0;
    const CImage& image = m_backgroundStatic->m_images.imageAt(m_backgroundStatic->m_imageColumn,
                                                               m_backgroundStatic->m_imageRow);
    return image.width() + extraWidth();
}

int CFormBackground::backgroundHeight() const
{
    if (!m_backgroundStatic || m_backgroundStatic->m_images.isEmpty())
        return 0;
    const CImage& image = m_backgroundStatic->m_images.imageAt(m_backgroundStatic->m_imageColumn,
                                                               m_backgroundStatic->m_imageRow);
    return image.height() + extraHeight();
}

void CFormBackground::createBackground()
{
    IStatic* background = backgroundStatic();
    if (!background)
        return;
    background->create(WIN(m_form), CPosition(), hol::base::CStringUtf8(), CFont(), 0, -1);
    IWindow* window = WIN(background);
    if (window->isWindow() && window->windowingSubsystem() == WindowingSubsystem::wsWidgets)
        if (auto* widget = qobject_cast<QWidget*>(window->qObject()))
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    fitToBackground();
}

void CFormBackground::setBackgroundImage(const CImage& image)
{
    IStatic* background = backgroundStatic();
    if (!background)
        return;
    background->m_images.loadImage(image, 1, 1);
    if (WIN(background)->isWindow())
    {
        background->showImageCell(0, 0);
        fitToBackground();
    }
}

CImage CFormBackground::backgroundImage() const
{
    if (!m_backgroundStatic || m_backgroundStatic->m_images.isEmpty())
        return CImage();
    return m_backgroundStatic->m_images.imageAt(m_backgroundStatic->m_imageColumn,
                                                m_backgroundStatic->m_imageRow);
}

void CFormBackground::fitToBackground()
{
    const int width = backgroundWidth();
    const int height = backgroundHeight();
    if (width <= 0 || height <= 0)
        return;
    IWindow* window = WIN(m_form);
    window->setMinimumSize(10, 10);
    window->setClientSize(width, height);
    if (m_backgroundStatic && WIN(m_backgroundStatic)->isWindow())
        CTRL(m_backgroundStatic)->updateGeometry();
}

CSize CFormBackground::currentLayoutSize() const
{
    if (m_layoutFrozen || m_referenceLayoutSize.width <= 0 || m_referenceLayoutSize.height <= 0)
        return m_referenceLayoutSize;
    const IWindow* window = WIN(m_form);
    if (!window->isWindow())
        return m_referenceLayoutSize;
    CSize size = window->getClientRect().size();
    m_form->fitToLayoutAspect(size);
    return CSize(size.width - extraWidth(), size.height - extraHeight());
}

void CFormBackground::destroyBackgroundWindow()
{
    if (m_backgroundStatic && WIN(m_backgroundStatic)->isWindow())
        WIN(m_backgroundStatic)->destroyWindow();
}

void CFormBackground::setManualResize(bool manual)
{
    if (manual == m_manualResize)
        return;
    m_manualResize = manual;
    manualResizeChanged();
}

} // namespace Zavez::scl
