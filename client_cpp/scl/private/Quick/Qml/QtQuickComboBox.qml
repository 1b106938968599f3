import QtQuick 2.12
import QtQuick.Controls 2.12

// A skinned combo box: the host binds the state row of its strip to the
// background and holds the list's model; the popup takes the skin's
// colours, each unset one (undefined here) leaving the style's own.
ComboBox {
    id: control

    property string toolTip: ""
    // Raised by the host when the skin's popup colours change: the colour
    // bindings read the host again.
    property int colorsRevision: 0

    function skinColor(value, fallback) {
        return colorsRevision >= 0 && value !== undefined ? value : fallback
    }

    model: sclControl.dataModel()
    wheelEnabled: true

    onActivated: sclControl.onSelChanged(index)
    onAccepted: {
        if (find(editText) === -1)
            sclControl.onAccepted(editText)
    }

    background: Image {
        fillMode: Image.Stretch
        cache: false
    }
    indicator: Item {}

    delegate: ItemDelegate {
        width: control.width
        text: model.display
        font.weight: control.currentIndex === index ? Font.DemiBold : Font.Normal
        font.family: control.font.family
        font.pointSize: control.font.pointSize
        highlighted: control.highlightedIndex === index || hovered
        hoverEnabled: control.hoverEnabled
        palette.text: control.skinColor(sclControl.popupListTextColor(), control.palette.text)
        palette.highlightedText: control.skinColor(sclControl.popupListSelectionTextColor(), control.palette.highlightedText)
        palette.highlight: control.skinColor(sclControl.popupListSelectionColor(), control.palette.highlight)
        palette.light: control.skinColor(sclControl.popupListSelectionColor(), control.palette.light)
        palette.mid: control.skinColor(sclControl.popupListPressedColor(), control.palette.mid)
        palette.midlight: control.skinColor(sclControl.popupListPressedColor(), control.palette.midlight)
    }

    popup.topMargin: 30
    popup.bottomMargin: 30
    popup.background: Rectangle {
        objectName: "popupBackground"
        color: control.skinColor(sclControl.popupListBgColor(), control.palette.window)
        border.color: control.skinColor(sclControl.popupListBorderColor(), control.palette.mid)
    }
    popup.enter: Transition {
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 100 }
    }
    popup.exit: Transition {
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 100 }
    }

    Connections {
        target: control.popup
        function onAboutToShow() { sclControl.onPopupWillShow() }
        function onOpened() { sclControl.onPopupDidShow() }
        function onClosed() { sclControl.onPopupDidHide() }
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
