#pragma once

// The Qt Quick progress bar over one QtQuickProgressBar item: the range and
// value live in the QML ProgressBar, the fill is the skin's fill cell cut to
// the value's length, and an optional centred text follows the format.

#include "scl/ui/ProgressBar.h"
#include "scl/ui/quick/QuickControl.h"

namespace Zavez::scl
{

class QtQuickProgressBar;

class CQuickProgressBar : public CProgressBarImpl<CQuickControl>
{
public:
    explicit CQuickProgressBar(int orientation);
    ~CQuickProgressBar() override;

    using IProgressBar::create;

    void setTextFormat(const hol::base::CStringUtf8& format) override;
    void create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                int controlId) override;
    int getMinimum() const override;
    void setMinimum(int value) override;
    int getMaximum() const override;
    void setMaximum(int value) override;
    int getValue() const override;
    void setValue(int value) override;
    bool isTextVisible() const override;
    void setTextVisible(bool visible) override;
    void updateStyle() override;

    QtQuickProgressBar* quickProgressBar() const;
    // The text item's current text (empty without one).
    hol::base::CStringUtf8 shownText() const;

private:
    int readInt(const char* property) const;
    void writeInt(const char* property, int value);
    void updateBarText();
};

} // namespace Zavez::scl
