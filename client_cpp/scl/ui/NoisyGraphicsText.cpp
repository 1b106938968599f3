#include "scl/ui/NoisyGraphicsText.h"

#include "scl/ui/widgets/WidgetStatic.h"

namespace Zavez::scl
{

INoisyGraphicsText* INoisyGraphicsText::createInstance(WindowingSubsystem kind)
{
    return createControlInstance<INoisyGraphicsText, CWidgetNoisyGraphicsText, void>(kind);
}

void INoisyGraphicsText::renderText()
{
    IStatic& label = STAT(*this);
    const IWindow& window = WIN(label);
    label.m_images.clear();
    CImage canvas;
    if (!m_background.isNull())
        canvas = m_background;
    else
    {
        const CPosition client = window.isWindow() ? window.getClientRect() : CPosition();
        canvas = CImage(client.width, client.height);
    }
    drawOn(canvas, CPosition(0, 0, canvas.width(), canvas.height()));
    label.m_images.loadImage(canvas, 1, 1);
    label.showImageCell(0, 0);
    if (m_noise)
    {
        addNoise(canvas);
        label.m_images.loadImage(canvas, 1, 1);
        label.showImageCell(0, 0);
    }
}

} // namespace Zavez::scl
