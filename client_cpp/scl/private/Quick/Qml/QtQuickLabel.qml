import QtQuick 2.12
import QtQuick.Controls 2.12

// A static text, link or information tip. The host pushes text, fonts,
// paddings and images; presses go through to the items below and to the
// label's own link handling.
Label {
    id: label

    property string toolTip: ""
    property bool capitalize: false
    property Item animatedBackground: AnimatedImage {
        objectName: "animatedImage"
        fillMode: Image.Stretch
        cache: false
        anchors.fill: parent
        visible: false
    }
    property Item coloredBackground: Rectangle {
        objectName: "coloredBackground"
        color: "transparent"
        border.color: "transparent"
        border.width: 1
        anchors.fill: parent
        visible: false
    }

    onCapitalizeChanged: font.capitalization = capitalize ? Font.AllUppercase : Font.MixedCase
    onLinkActivated: sclControl.onLinkClicked(link)

    background: Image {
        objectName: "staticImage"
        fillMode: Image.Stretch
        cache: false
        visible: false
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        propagateComposedEvents: true
        onEntered: sclControl.onMouseEnter()
        onExited: sclControl.onMouseLeave()
        onPressed: {
            sclControl.onMousePress()
            mouse.accepted = false
        }
    }

    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval * 2
    ToolTip.timeout: 5000
    ToolTip.text: toolTip
    ToolTip.visible: toolTip !== "" && mouseArea.containsMouse
}
