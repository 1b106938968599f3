import QtQuick 2.12

// The test host's item: a skin image from the window's provider under a
// caption. Fonts and colours arrive through the item's "font" and "color".
Item {
    id: root
    property color color: "black"
    property font font
    property string toolTip: ""
    // Above its siblings by default: the control base puts every item at z 0.
    z: 3

    SclImage {
        id: picture
        objectName: "image"
        anchors.fill: parent
    }
    Text {
        id: caption
        objectName: "caption"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.color
        font: root.font
    }
}
