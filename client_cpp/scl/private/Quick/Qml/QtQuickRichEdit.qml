import QtQuick 2.12
import QtQuick.Controls 2.12

// A rich-text view and editor in a flickable: chat, notes and information
// panels. The host appends text and images to the text area's document,
// filters its keys, hears the player's edits and link clicks, and shows a
// busy overlay while the form waits for data.
Flickable {
    id: control

    property color color: "black"

    clip: true
    pressDelay: 0

    ScrollBar.vertical: ScrollBar {
        id: vScrollBar
        policy: ScrollBar.AsNeeded
    }
    ScrollBar.horizontal: ScrollBar {
        id: hScrollBar
        policy: ScrollBar.AsNeeded
    }

    TextArea.flickable: TextArea {
        id: textArea
        objectName: "textArea"

        property string toolTip: ""

        hoverEnabled: true
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        clip: true
        focus: true
        renderType: Text.NativeRendering

        background: Image {
            fillMode: Image.Stretch
            cache: false
            anchors.fill: parent
        }

        ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval * 2
        ToolTip.timeout: 5000
        ToolTip.text: toolTip
        ToolTip.visible: toolTip !== "" && textArea.hovered

        onCursorRectangleChanged: control.ensureVisible(cursorRectangle)
        onTextChanged: sclControl.onTextChanged()
        onLinkActivated: sclControl.onLinkActivated(link)
        Keys.onPressed: {
            if (!sclControl.onKeyPressed(event))
                event.accepted = true
        }
    }

    Rectangle {
        id: overlappingRectangle
        objectName: "overlappingRectangle"
        parent: control.contentItem.parent
        anchors.centerIn: parent
        anchors.margins: border.width * 2
        width: Math.min(parent.width - 10, parent.height - 10, busyIndicator.width * 5 / 4)
        height: width
        color: "#AFFFFFFF"
        border.color: "black"
        radius: 5
        visible: false
        z: 100
    }

    BusyIndicator {
        id: busyIndicator
        objectName: "busyIndicator"
        parent: control.contentItem.parent
        anchors.centerIn: parent
        width: Math.min(parent.width - 10, parent.height - 10, 40)
        height: width
        running: false
        z: 101
    }

    function setFontBold(isBold) {
        textArea.font.weight = isBold ? Font.Bold : Font.Normal
    }
    function setFontItalic(isItalic) {
        textArea.font.italic = isItalic
    }
    function setFontUnderline(isUnderline) {
        textArea.font.underline = isUnderline
    }
    function ensureVisible(r) {
        if (contentX >= r.x)
            contentX = r.x
        else if (contentX + width <= r.x + r.width)
            contentX = r.x + r.width - width
        if (contentY >= r.y)
            contentY = r.y
        else if (contentY + height <= r.y + r.height)
            contentY = r.y + r.height - height
    }
    function showScrollBar(isVertical, show) {
        var bar = isVertical ? vScrollBar : hScrollBar
        bar.policy = show ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }
    function updateContentSize() {
        // The flickable's content first: the text area sizes itself to it
        // whenever its own size changes.
        var w = Math.max(textArea.contentWidth + textArea.leftPadding + textArea.rightPadding, width)
        var h = Math.max(textArea.contentHeight + textArea.topPadding + textArea.bottomPadding, height)
        contentWidth = w
        contentHeight = h
        textArea.width = w
        textArea.height = h
    }
    function toggleBusyStatus(toggle) {
        busyIndicator.running = toggle
        overlappingRectangle.visible = toggle
    }
}
