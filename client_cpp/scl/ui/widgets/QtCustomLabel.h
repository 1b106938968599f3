#pragma once

// The QLabel of every Widgets static, hyperlink and info tip: paints the
// static's current skin image (stretched, fitted or cropped), the text
// through the skin text painter by the position's anchors and an info tip's
// shadowed panel, and turns presses, links and tool-tip requests into calls
// on its owner.

#include <QLabel>

namespace Zavez::scl
{

class IStatic;

class QtCustomLabel : public QLabel
{
    Q_OBJECT

public:
    QtCustomLabel(IStatic* owner, QWidget* parent);
    ~QtCustomLabel() override;

    IStatic* owner() const { return m_owner; }
    // Cleared by the owner when it lets go of the label.
    void setOwner(IStatic* owner) { m_owner = owner; }
    bool isToolTipArmed() const { return m_toolTipArmed; }

public slots:
    void onLinkClicked(const QString& link);

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isInfoLabel() const;
    void postToolTipRequest();
    void updateHover();

    IStatic* m_owner = nullptr;
    bool m_isHyperLink = false;
    bool m_toolTipArmed = true;
};

} // namespace Zavez::scl
