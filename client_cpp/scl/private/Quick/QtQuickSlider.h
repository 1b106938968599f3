#pragma once

// The QML host of the Quick track bar: one QtQuickSlider item
// ("QtQuickSlider.qml"). Its background is the groove with the filled part
// copied in up to the handle's centre; the handle shows its normal or hover
// row. User moves and the end of a press reach the track bar's sink.
// GUI thread only.

#include "scl/private/Quick/QtQuickControl.h"

namespace Zavez::scl
{

class CQuickTrackBar;

class QtQuickSlider : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickSlider(IControl* owner);

    bool createItem(QObject* parent) override;
    void updateItem() override;

    QQuickItem* handleItem() const;

    Q_INVOKABLE void onMoved();
    Q_INVOKABLE void onReleased();

private:
    CQuickTrackBar* trackBar() const;
};

} // namespace Zavez::scl
