#pragma once

// The Qt Quick track bar over one QtQuickSlider item: the integer range,
// step and value live in the QML Slider (reads round its real value; the
// single and page steps are its one step size). Only the player's moves and
// the end of a press reach the sink; setters stay silent.

#include "scl/ui/Edit.h"
#include "scl/ui/quick/QuickControl.h"

namespace Zavez::scl
{

class QtQuickSlider;

class CQuickTrackBar : public CTrackBarImpl<CQuickControl>
{
public:
    explicit CQuickTrackBar(ITrackBarEvents* eventProcessor);
    ~CQuickTrackBar() override;

    using ITrackBar::create;

    void create(IWindow* parent, const CPosition& position, int style, int controlId) override;
    int getMinimum() const override;
    void setMinimum(int value) override;
    int getMaximum() const override;
    void setMaximum(int value) override;
    int getSingleStep() const override;
    void setSingleStep(int value) override;
    int getPageStep() const override;
    void setPageStep(int value) override;
    int getValue() const override;
    void setValue(int value) override;
    bool isSliderDown() const override;
    void setSliderDown(bool down) override;
    void updateStyle() override;
    hol::base::CStringUtf8 styleSheetText() const override { return {}; }
    // A native-look bar takes its placed size, also when only the handle
    // strip is missing (the core's size rule knows only the groove).
    bool getControlSize(CSize& size) const override;

    QtQuickSlider* quickSlider() const;

private:
    int readInt(const char* property) const;
    void writeInt(const char* property, int value);
    void updateSlider();
};

} // namespace Zavez::scl
