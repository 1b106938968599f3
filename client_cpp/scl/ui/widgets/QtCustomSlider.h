#pragma once

// The QSlider of the Widgets track bar (groove, progress and thumb painted
// from the skin when it has them) and the one proxy style every slider
// shares: a click on the groove steps by a page and never jumps.

#include <QProxyStyle>
#include <QSlider>

namespace Zavez::scl
{

class ITrackBar;

class CWidgetTrackBarProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    CWidgetTrackBarProxyStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

    // Made by the first slider, destroyed at process exit.
    static CWidgetTrackBarProxyStyle* instance();
};

class QtCustomSlider : public QSlider
{
    Q_OBJECT

public:
    QtCustomSlider(ITrackBar* owner, QWidget* parent);
    ~QtCustomSlider() override;

public slots:
    void onValueChanged(int value);
    void onSliderReleased();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ITrackBar* m_owner;
};

} // namespace Zavez::scl
