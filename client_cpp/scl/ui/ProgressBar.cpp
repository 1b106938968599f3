#include "scl/ui/ProgressBar.h"

#include "scl/ui/widgets/WidgetProgressBar.h"

namespace Zavez::scl
{

using hol::base::CStringUtf8;

IProgressBar::IProgressBar(int orientation) : m_orientation(orientation), m_textFormat("%1%%") {}

IProgressBar::~IProgressBar() = default;

void IProgressBar::create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                          int controlId)
{
    (void)parent;
    (void)style;
    (void)controlId;
    if (!applyCreatedFontAndPosition(CTRL(*this), font, position))
        return;
    setOrientation(m_orientation);
    // A bar created again keeps the range and value it showed.
    if (m_valuesRestored)
        return;
    setMaximum(100);
    setMinimum(0);
    setValue(0);
}

CStringUtf8 IProgressBar::formattedText(int value) const
{
    return m_textFormat.arg(value);
}

int IProgressBar::orientationFromStyle(unsigned style)
{
    return (style & 0x4000u) != 0 ? 1 : 2;
}

IProgressBar* IProgressBar::createInstance(WindowingSubsystem kind, int orientation)
{
    return createControlInstance<IProgressBar, CWidgetProgressBar, void>(kind, orientation);
}

bool IProgressBar::progressGetControlSize(CSize& size) const
{
    const IControl& control = CTRL(*this);
    return cellControlSize(control, control.isDefaultDrawing(), m_images, size);
}

bool cellControlSize(const IControl& control, bool defaultDrawing, const CImageMatrix& images, CSize& size)
{
    if (images.isEmpty() != defaultDrawing)
        assertionFailed("m_images.isEmpty() == TControlImpl::isDefaultDrawing()", "getControlSize", __FILE__,
                        __LINE__);
    const CPosition& position = control.position();
    if (defaultDrawing)
    {
        size = position.size();
        return true;
    }
    size = position.size();
    if (!position.widthGiven)
        size.width = images.cellWidth();
    if (!position.heightGiven)
        size.height = images.cellHeight();
    if (control.isResizedByForm())
    {
        const CResizer resizer = control.makeResizer();
        size = CSize(resizer.scaleWidth(size.width), resizer.scaleHeight(size.height));
    }
    return true;
}

} // namespace Zavez::scl
