import QtQuick 2.12
import QtQuick.Controls 2.12

// A skinned check box: the host puts the unchecked or checked row of its
// strip in the indicator and hears clicks and canceled presses. Up and Down
// stay here, so they never move the focus or scroll the form.
CheckBox {
    id: control

    property string toolTip: ""

    hoverEnabled: true
    tristate: false

    onClicked: sclControl.onClicked()
    onCanceled: sclControl.onCanceled()

    Keys.onPressed: event.accepted = event.key === Qt.Key_Down || event.key === Qt.Key_Up

    indicator: Image {
        // Level with the centred text, as the Widgets box draws it.
        y: Math.round((control.height - height) / 2)
        fillMode: Image.Stretch
        cache: false
    }
    contentItem: Label {
        font: control.font
        verticalAlignment: Text.AlignVCenter
    }

    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval * 2
    ToolTip.timeout: 5000
    ToolTip.text: toolTip
    ToolTip.visible: toolTip !== "" && control.hovered
}
