import QtQuick 2.12
import QtQuick.Controls 2.12

// A skinned slider: the host composes the groove with its filled part up
// to the handle's centre into the background and binds the handle's row.
// User moves and the end of a press reach the host.
Slider {
    id: control

    property string toolTip: ""

    live: true
    snapMode: Slider.SnapAlways
    locale: Qt.locale("en")

    onMoved: sclControl.onMoved()
    onPressedChanged: if (!pressed) sclControl.onReleased()

    background: Image {
        width: control.width
        height: control.height
        fillMode: Image.Stretch
        cache: false
    }
    handle: Image {
        x: control.horizontal
           ? Math.round(control.leftPadding + control.visualPosition * (control.availableWidth - width))
           : Math.round(control.leftPadding + (control.availableWidth - width) / 2)
        y: control.horizontal
           ? Math.round(control.topPadding + (control.availableHeight - height) / 2)
           : Math.round(control.topPadding + control.visualPosition * (control.availableHeight - height))
        fillMode: Image.Stretch
        cache: false
    }
}
