#include "scl/ui/quick/QuickTrackBar.h"

#include "scl/private/Quick/QtQuickSlider.h"

#include <QQuickItem>
#include <QSignalBlocker>

#include <cmath>

namespace Zavez::scl
{

CQuickTrackBar::CQuickTrackBar(ITrackBarEvents* eventProcessor) : CTrackBarImpl<CQuickControl>(eventProcessor) {}

CQuickTrackBar::~CQuickTrackBar() = default;

QtQuickSlider* CQuickTrackBar::quickSlider() const
{
    return static_cast<QtQuickSlider*>(quickHost());
}

void CQuickTrackBar::create(IWindow* parent, const CPosition& position, int style, int controlId)
{
    m_defaultDrawing = m_images.isEmpty() || m_thumbImages.isEmpty();
    SavedParamList saved = saveOrApplyParam(style);
    auto* host = new QtQuickSlider(this);
    setQuickHost(host);
    if (!parent || !parent->isWindow() || !host->createItem(parent->qObject()))
    {
        // The values the kind put in front of the saved state.
        if (!saved.empty())
            delete static_cast<CTrackBarValues*>(extractFrontSavedParam(saved));
        abandonCreation(saved);
        return;
    }
    postCreateControlAndRestoreParams(host->item(), controlId, saved);
    if (!isWindow())
        return;
    createTail(position);
    if (m_vertical)
        qItem()->setProperty("orientation", static_cast<int>(Qt::Vertical));
    updateStyle();
}

int CQuickTrackBar::readInt(const char* property) const
{
    return isWindow() ? static_cast<int>(std::lround(qItem()->property(property).toDouble())) : 0;
}

void CQuickTrackBar::writeInt(const char* property, int value)
{
    if (!isWindow())
        return;
    qItem()->setProperty(property, static_cast<double>(value));
    updateSlider();
}

void CQuickTrackBar::updateSlider()
{
    if (QtQuickSlider* host = quickSlider())
        host->updateItem();
}

int CQuickTrackBar::getMinimum() const
{
    return readInt("from");
}

void CQuickTrackBar::setMinimum(int value)
{
    writeInt("from", value);
}

int CQuickTrackBar::getMaximum() const
{
    return readInt("to");
}

void CQuickTrackBar::setMaximum(int value)
{
    writeInt("to", value);
}

int CQuickTrackBar::getSingleStep() const
{
    return readInt("stepSize");
}

void CQuickTrackBar::setSingleStep(int value)
{
    writeInt("stepSize", value);
}

// The Slider has one step size: the page step is the same value.
int CQuickTrackBar::getPageStep() const
{
    return readInt("stepSize");
}

void CQuickTrackBar::setPageStep(int value)
{
    writeInt("stepSize", value);
}

int CQuickTrackBar::getValue() const
{
    return readInt("value");
}

void CQuickTrackBar::setValue(int value)
{
    writeInt("value", value);
}

bool CQuickTrackBar::getControlSize(CSize& size) const
{
    if (!isDefaultDrawing())
        return trackBarGetControlSize(size);
    size = position().size();
    return true;
}

bool CQuickTrackBar::isSliderDown() const
{
    return isWindow() && qItem()->property("pressed").toBool();
}

void CQuickTrackBar::setSliderDown(bool down)
{
    if (!isWindow())
        return;
    {
        // A press the program ends is no release of the player's.
        const QSignalBlocker blocker(qItem());
        qItem()->setProperty("pressed", down);
    }
    updateSlider();
}

void CQuickTrackBar::updateStyle()
{
    if (!isWindow())
        return;
    const CTextOffsets& margins = textOffsets();
    QtQuickControl::setItemPaddings(qItem(), margins.left, margins.top, margins.right, margins.bottom);
    updateSlider();
}

} // namespace Zavez::scl
