#pragma once

// The QML host of the Quick line edit: one QtQuickEdit item
// ("QtQuickEdit.qml", a TextField). It reports the player's edits and focus
// changes to the edit and runs the hot-key capture on key presses. GUI
// thread only.

#include "scl/private/Quick/QtQuickControl.h"

#include <QVariant>

namespace Zavez::scl
{

class CImageMatrix;
class CQuickEdit;

// The look of a skinned text control: faded while disabled, the skin's
// first cell scaled into the background item (an empty source without
// one). Nothing for a control the toolkit draws.
void applySkinBackground(QtQuickControl& host, const IControl& owner, const CImageMatrix& images,
                         QQuickItem* background);

class QtQuickEdit : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickEdit(IControl* owner);
    ~QtQuickEdit() override;

    bool createItem(QObject* parent) override;
    void updateItem() override;

    Q_INVOKABLE void onFocusChanged(bool active);
    Q_INVOKABLE void onTextChanged();
    // True when the key was used up by the hot-key capture.
    Q_INVOKABLE bool onKeyPressed(const QVariant& event);

private:
    CQuickEdit* edit() const;
};

} // namespace Zavez::scl
