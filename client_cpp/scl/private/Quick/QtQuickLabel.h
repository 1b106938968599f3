#pragma once

// The QML host of the Quick static, hyperlink and information tip: one
// QtQuickLabel item ("QtQuickLabel.qml"). It shows the static's image cell
// (a file-backed image plays in the label's AnimatedImage), dims a disabled
// static, paints an information tip in the tool-tip palette, and reports
// link activation, hovering and presses back to its control. GUI thread
// only.

#include "scl/private/Quick/QtQuickControl.h"

namespace Zavez::scl
{

class QtQuickLabel : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickLabel(IControl* owner);

    bool createItem(QObject* parent) override;
    void updateItem() override;

    bool isHyperLink() const { return m_isHyperLink; }
    // The label's own image items (null when the kind has none).
    QQuickItem* staticImage() const;
    QQuickItem* animatedImage() const;
    QQuickItem* coloredBackground() const;

    Q_INVOKABLE void onLinkClicked(const QString& link);
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();
    Q_INVOKABLE void onMousePress();
    Q_INVOKABLE void onMouseRelease();

private:
    bool isInfoTip() const;
    void updateHover(bool inside);

    bool m_isHyperLink;
};

} // namespace Zavez::scl
