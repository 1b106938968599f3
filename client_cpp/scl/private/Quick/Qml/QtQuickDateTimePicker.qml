import QtQuick 2.12
import QtQuick.Controls 2.12

// A date-time picker: a skinned button showing the value; a click opens a
// pop-up of tumblers built by the host. A press outside the pop-up writes
// the columns the player moved back; Escape closes it without writing.
Button {
    id: control

    property var date: new Date()
    property string toolTip: ""
    property Item popupRow: row
    property QtObject pickerPopup: popup

    onClicked: popup.open()

    function maxTumblerItemHeight() {
        var tallest = 0
        var tumblers = [dayTumbler, monthTumbler, yearTumbler, dateTumbler, hourTumbler, minsTumbler, amPmTumbler]
        for (var i = 0; i < tumblers.length; ++i) {
            var item = tumblers[i].currentItem
            if (tumblers[i].visible && item && item.height > tallest)
                tallest = item.height
        }
        return tallest
    }
    function tumblerLabelAlignment(tumbler) {
        if (tumbler === dayTumbler || tumbler === dateTumbler || tumbler === hourTumbler || tumbler === minsTumbler)
            return Text.AlignRight
        return Text.AlignLeft
    }

    background: Image {
        fillMode: Image.Stretch
        cache: false
    }
    contentItem: Label {
        font: control.font
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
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

    Component {
        id: tumblerDelegate
        Label {
            text: modelData
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2)
            horizontalAlignment: control.tumblerLabelAlignment(Tumbler.tumbler)
            verticalAlignment: Text.AlignVCenter
            font: control.font
            color: "black"
            rightPadding: height / 2
        }
    }

    Popup {
        id: popup

        // Set when Escape closed the pop-up: nothing is written back.
        property bool dismissed: false
        // The width the host placed the pop-up with (-1: not placed yet).
        property real placedWidth: -1

        modal: true
        focus: true
        closePolicy: Popup.CloseOnPressOutside
        width: placedWidth >= 0 ? placedWidth : row.implicitWidth
        padding: 0

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 100 }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 100 }
        }

        onAboutToShow: {
            dismissed = false
            placedWidth = -1
            sclControl.preparePopup(popup)
        }
        // The tumblers were set while hidden: their views follow once shown.
        onOpened: {
            var tumblers = [dayTumbler, monthTumbler, yearTumbler, dateTumbler, hourTumbler, minsTumbler, amPmTumbler]
            for (var i = 0; i < tumblers.length; ++i) {
                if (tumblers[i].visible && tumblers[i].count > 0)
                    tumblers[i].positionViewAtIndex(tumblers[i].currentIndex, Tumbler.Center)
            }
        }
        onAboutToHide: {
            if (dismissed)
                return
            sclControl.updateSelectedDate(dayTumbler.currentIndex, monthTumbler.currentIndex,
                                          yearTumbler.currentIndex, dateTumbler.currentIndex)
            sclControl.updateSelectedTime(hourTumbler.currentIndex, minsTumbler.currentIndex,
                                          amPmTumbler.currentIndex)
        }

        background: Rectangle {
            border.color: "grey"
            gradient: Gradient {
                GradientStop { position: 0.0; color: "white" }
                GradientStop { position: 1.0; color: "lightgrey" }
            }
            Rectangle {
                border.color: "lightgrey"
                color: "transparent"
                width: parent.width
                height: control.maxTumblerItemHeight()
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        contentItem: Row {
            id: row
            objectName: "row"
            clip: true
            focus: true

            Keys.onEscapePressed: {
                popup.dismissed = true
                popup.close()
            }

            Tumbler {
                id: dayTumbler
                objectName: "dayTumbler"
                model: sclControl.daysList()
                visible: sclControl.isDayVisible()
                delegate: tumblerDelegate
            }
            Tumbler {
                id: monthTumbler
                objectName: "monthTumbler"
                model: sclControl.monthsList()
                visible: sclControl.isMonthVisible()
                delegate: tumblerDelegate
            }
            Tumbler {
                id: yearTumbler
                objectName: "yearTumbler"
                model: sclControl.yearsList()
                visible: sclControl.isYearVisible()
                delegate: tumblerDelegate
            }
            Tumbler {
                id: dateTumbler
                objectName: "dateTumbler"
                model: sclControl.datesList()
                visible: sclControl.isDateVisible()
                delegate: tumblerDelegate
            }
            Tumbler {
                id: hourTumbler
                objectName: "hourTumbler"
                model: sclControl.hoursList()
                visible: sclControl.isHourVisible()
                delegate: tumblerDelegate
            }
            Tumbler {
                id: minsTumbler
                objectName: "minsTumbler"
                model: sclControl.minsList()
                visible: sclControl.isMinsVisible()
                delegate: tumblerDelegate
            }
            Tumbler {
                id: amPmTumbler
                objectName: "amPmTumbler"
                model: sclControl.amPmList()
                visible: sclControl.isAmPmVisible()
                delegate: tumblerDelegate
            }
        }
    }
}
