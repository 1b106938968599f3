#pragma once

// The Qt Widgets progress bar over QtCustomProgressBar, which paints the
// skin images (a background row and a fill cut to the value) when the bar
// has any, and Qt's bar otherwise.

#include "scl/ui/ProgressBar.h"
#include "scl/ui/widgets/WidgetControl.h"

#include <QProgressBar>

namespace Zavez::scl
{

class CWidgetProgressBar : public CProgressBarImpl<CWidgetControl>
{
public:
    explicit CWidgetProgressBar(int orientation);
    ~CWidgetProgressBar() override;

    using IProgressBar::create;

    void setOrientation(int orientation) override;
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

    // The library's text format as QProgressBar's ("%1" becomes "%v").
    static QString qtFormat(const hol::base::CStringUtf8& format);

private:
    QProgressBar* bar() const;
};

class QtCustomProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    QtCustomProgressBar(IProgressBar* owner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IProgressBar* m_owner;
};

} // namespace Zavez::scl
