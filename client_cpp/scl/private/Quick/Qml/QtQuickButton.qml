import QtQuick 2.12
import QtQuick.Controls 2.12

// A skinned push button: the host puts the state row of its image strip in
// the background and the icon row in the indicator, and hears clicks,
// presses, releases, cancels and hovering.
Button {
    id: control

    property string toolTip: ""
    property bool capitalize: false

    onCapitalizeChanged: font.capitalization = capitalize ? Font.AllUppercase : Font.MixedCase
    onClicked: sclControl.onClicked()
    onPressed: sclControl.onPressed()
    onReleased: sclControl.onReleased()
    onCanceled: sclControl.onCanceled()

    background: Image {
        fillMode: Image.Stretch
        cache: false
    }
    contentItem: Label {
        font: control.font
    }
    indicator: Image {
        fillMode: Image.Stretch
        cache: false
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        propagateComposedEvents: true
        onEntered: sclControl.onMouseEnter()
        onExited: sclControl.onMouseLeave()
    }

    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval * 2
    ToolTip.timeout: 5000
    ToolTip.text: toolTip
    ToolTip.visible: toolTip !== "" && mouseArea.containsMouse
}
