import QtQuick 2.12
import QtQuick.Controls 2.12

// A skinned radio button: as the check box, and it joins the button group
// the host hands it.
RadioButton {
    id: control

    property string toolTip: ""

    hoverEnabled: true

    onClicked: sclControl.onClicked()
    onCanceled: sclControl.onCanceled()

    Keys.onPressed: event.accepted = event.key === Qt.Key_Down || event.key === Qt.Key_Up

    function addToButtonGroup(group) {
        group.addButton(control)
    }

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
