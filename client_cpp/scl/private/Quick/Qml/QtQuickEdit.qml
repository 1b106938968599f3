import QtQuick 2.12
import QtQuick.Controls 2.12

// A skinned single-line field: the host puts the skin cell in the
// background and hears the player's edits (text set by the program stays
// silent), focus changes and, for hot-key capture, every key press.
TextField {
    id: textField

    property string toolTip: ""

    hoverEnabled: true

    background: Image {
        fillMode: Image.Stretch
        cache: false
        anchors.fill: parent
    }

    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval * 2
    ToolTip.timeout: 5000
    ToolTip.text: toolTip
    ToolTip.visible: toolTip !== "" && textField.hovered

    onTextEdited: sclControl.onTextChanged()
    onActiveFocusChanged: sclControl.onFocusChanged(textField.activeFocus)
    Keys.onPressed: event.accepted = sclControl.onKeyPressed(event)
}
