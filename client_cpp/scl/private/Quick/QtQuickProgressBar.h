#pragma once

// The QML host of the Quick progress bar: one QtQuickProgressBar item
// ("QtQuickProgressBar.qml"). It binds the strip's background row and the
// fill row cut to the value's length, unscaled, and dims a disabled bar.
// GUI thread only.

#include "scl/private/Quick/QtQuickControl.h"

namespace Zavez::scl
{

class QtQuickProgressBar : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickProgressBar(IControl* owner);

    bool createItem(QObject* parent) override;
    void updateItem() override;

    QQuickItem* fillItem() const;
    QQuickItem* textItem() const;
};

} // namespace Zavez::scl
