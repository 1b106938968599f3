import QtQuick 2.12
import QtQuick.Controls 2.12

// A skinned progress bar: the host binds the background row, cuts the fill
// row to the value's length into the content image and writes the text.
ProgressBar {
    id: control

    property string toolTip: ""
    property Item textItem: label

    indeterminate: false

    background: Image {
        fillMode: Image.Stretch
        cache: false
    }
    contentItem: Image {
        x: 0
        y: 0
        fillMode: Image.Stretch
        cache: false
    }

    Label {
        id: label
        anchors.fill: parent
        font: control.font
        clip: true
        visible: false
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
