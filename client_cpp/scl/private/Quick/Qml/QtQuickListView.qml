import QtQuick 2.12
import QtQuick.Controls 2.12

// The touch list: rows of cells drawn from the skin's cell layouts and
// filled by the host ("sclControl") when QML makes them. The model carries
// no data, only the row count; each cell asks the host to prepare it. The
// root shows the list's own background image.
Image {
    id: root
    fillMode: Image.Stretch
    cache: false

    ListView {
        id: listView
        objectName: "listView"
        anchors.fill: parent
        model: sclControl.model()
        delegate: rowComponent
        focus: true
        clip: true

        property real sclVelocityFactor: 1.75
        property bool usePullToRefresh: false
        property int pullToRefreshBoundOffset: height / 4
        property bool isPullingToRefreshInProgress: false
        property bool shouldRefreshOnDragFinish: false
        property Item pullToRefreshIndicator: null

        ScrollBar.vertical: ScrollBar {
            id: vScrollBar
        }
        ScrollBar.horizontal: ScrollBar {
            id: hScrollBar
        }

        function updateScrollBarsInteractivity(interactive) {
            vScrollBar.interactive = interactive
            hScrollBar.interactive = interactive
        }

        function updateScrollBarsPolicy(vAlwaysOn, hAlwaysOn) {
            if (vScrollBar.interactive)
                vScrollBar.policy = vAlwaysOn ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            if (hScrollBar.interactive)
                hScrollBar.policy = hAlwaysOn ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        function createHeader() {
            header = headerComponent
            headerPositioning = ListView.OverlayHeader
            if (headerItem)
                headerItem.z = 0xFFFFFFF0
        }

        function updateHeader() {
            if (headerItem)
                headerItem.refresh()
        }

        // The overlay header stays above the rows however it was made.
        onHeaderItemChanged: {
            if (headerItem)
                headerItem.z = 0xFFFFFFF0
        }

        onMovementStarted: sclControl.onScrollingStarted()
        onMovementEnded: sclControl.onScrollingEnded()

        onVerticalOvershootChanged: {
            if (!usePullToRefresh)
                return
            if (!isPullingToRefreshInProgress && dragging && verticalOvershoot < 0) {
                isPullingToRefreshInProgress = true
                if (!pullToRefreshIndicator)
                    pullToRefreshIndicator = indicatorComponent.createObject(contentItem.parent)
            }
            if (!isPullingToRefreshInProgress)
                return
            var pull = -verticalOvershoot
            var bound = pullToRefreshBoundOffset
            shouldRefreshOnDragFinish = pull > bound
            var indicator = pullToRefreshIndicator
            if (!indicator)
                return
            indicator.y = Math.min(pull - indicator.optimalSize, bound)
            var image = indicator.indicatorImage()
            image.opacity = shouldRefreshOnDragFinish ? 1.0 : (bound > 0 ? 0.5 * pull / bound : 0.5)
            image.rotation = bound > 0 ? 360 * pull / bound : 0
        }

        onDraggingChanged: {
            if (!usePullToRefresh || dragging || !isPullingToRefreshInProgress)
                return
            isPullingToRefreshInProgress = false
            var indicator = pullToRefreshIndicator
            // A new pull makes its own indicator while this one leaves.
            pullToRefreshIndicator = null
            if (shouldRefreshOnDragFinish) {
                shouldRefreshOnDragFinish = false
                if (indicator) {
                    indicator.startIndicatorRotation()
                    var fade = fadeOutComponent.createObject(indicator, { target: indicator, from: indicator.opacity })
                    if (fade)
                        fade.start()
                    else
                        indicator.destroy()
                }
                sclControl.generateRefreshEvent()
            } else if (indicator) {
                var slide = slideBackComponent.createObject(indicator, { target: indicator, from: indicator.y,
                                                                         to: -indicator.optimalSize })
                if (slide)
                    slide.start()
                else
                    indicator.destroy()
            }
        }
    }

    Component {
        id: fadeOutComponent
        OpacityAnimator {
            to: 0
            duration: 1000
            onStopped: target.destroy()
        }
    }

    Component {
        id: slideBackComponent
        YAnimator {
            duration: 250
            onStopped: target.destroy()
        }
    }

    Component {
        id: indicatorComponent
        Item {
            id: indicator
            readonly property real optimalSize: parent ? Math.min(parent.width, parent.height) / 8 : 0
            width: optimalSize
            height: optimalSize
            x: parent ? (parent.width - width) / 2 : 0
            z: 0xFFFFFFFF

            function indicatorImage() {
                return indicatorArrow
            }

            function startIndicatorRotation() {
                rotation.from = indicatorArrow.rotation
                rotation.to = indicatorArrow.rotation + 360
                rotation.start()
            }

            Rectangle {
                anchors.fill: parent
                color: "white"
                border.color: "black"
                radius: indicator.optimalSize / 2

                Image {
                    id: indicatorArrow
                    anchors.fill: parent
                    anchors.margins: indicator.optimalSize / 10
                    source: "qrc:/private/images/circle-arrow.svg"
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.Stretch
                    cache: false
                    clip: true
                }
            }

            RotationAnimator {
                id: rotation
                target: indicatorArrow
                duration: 1000
                loops: Animation.Infinite
            }
        }
    }

    // One delegate row: a vertical list puts its sub-cells side by side in
    // columns, a horizontal one stacks them.
    Component {
        id: rowComponent
        Row {
            id: rowItem
            objectName: "row"
            property int modelIndex: index

            Repeater {
                objectName: "colRepeater"
                model: sclControl.rowSubCellsCount(rowItem.modelIndex)

                Column {
                    id: columnItem
                    objectName: "column"
                    property int colIndex: index

                    Repeater {
                        objectName: "rowRepeater"
                        model: sclControl.colSubCellsCount(rowItem.modelIndex)

                        Item {
                            id: cell
                            objectName: "cell"
                            clip: true
                            property int rowIndex: index
                            readonly property int subCell: Math.max(columnItem.colIndex, rowIndex)

                            function cellItemAt(i) {
                                return i >= 0 && i < cellItemsRepeater.count ? cellItemsRepeater.itemAt(i) : null
                            }

                            // Prepares the cell once its data items exist; always empty.
                            Text {
                                visible: false
                                text: cellItemsRepeater.count == cellItemsRepeater.model
                                      ? sclControl.prepareCell(cell, rowItem.modelIndex, cell.subCell) : ""
                            }

                            Rectangle {
                                objectName: "bg-fill"
                                anchors.fill: parent
                                color: "transparent"
                            }
                            Image {
                                objectName: "bg"
                                fillMode: Image.Stretch
                                cache: false
                                clip: true
                            }
                            Image {
                                id: bgSelImage
                                objectName: "bg-sel"
                                fillMode: Image.Stretch
                                cache: false
                                clip: true
                            }

                            Repeater {
                                id: cellItemsRepeater
                                objectName: "cellItemsRepeater"
                                model: sclControl.cellDataItemsCount(rowItem.modelIndex, cell.subCell)

                                Item {
                                    clip: true
                                    Image {
                                        objectName: "image"
                                        fillMode: Image.Stretch
                                        cache: false
                                        clip: true
                                    }
                                    Text {
                                        objectName: "text"
                                        clip: true
                                        elide: Text.ElideRight
                                    }
                                }
                            }

                            MouseArea {
                                objectName: "mouse-area"
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton
                                scrollGestureEnabled: false
                                onPressed: sclControl.onCellPressed(cell, mouse.x, mouse.y, rowItem.modelIndex,
                                                                    cell.subCell)
                                onClicked: sclControl.onCellClicked(cell, mouse.x, mouse.y, rowItem.modelIndex,
                                                                    cell.subCell)
                                onPressAndHold: {
                                    if (mouse.button === Qt.LeftButton && mouse.buttons === Qt.LeftButton)
                                        mouse.accepted = sclControl.onCellTapAndHold(cell, mouse.x, mouse.y,
                                                                                     rowItem.modelIndex, cell.subCell)
                                    else
                                        mouse.accepted = false
                                }
                                onPositionChanged: {
                                    mouse.accepted = false
                                    sclControl.onScrollingStarted()
                                }
                            }

                            OpacityAnimator {
                                objectName: "opacityAnimator"
                                target: bgSelImage
                                from: 1.0
                                to: 0.0
                                duration: 180
                                easing.type: Easing.OutCubic
                                running: false
                                property int sclPostAniSelectedIndex: -1
                                onStopped: {
                                    bgSelImage.opacity = 1.0
                                    sclControl.setSelectedIndex(sclPostAniSelectedIndex)
                                    sclPostAniSelectedIndex = -1
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The header row: one header cell per column, in a row for a vertical
    // list and stacked for a horizontal one.
    Component {
        id: headerComponent
        Row {
            id: headerRow
            objectName: "headerRow"

            function colRepeaterModel() {
                return listView.orientation === ListView.Vertical ? sclControl.headerCellsCount() : 1
            }
            function rowRepeaterModel() {
                return listView.orientation === ListView.Horizontal ? sclControl.headerCellsCount() : 1
            }
            function refresh() {
                var wanted = colRepeaterModel()
                if (headerColRepeater.model !== wanted)
                    headerColRepeater.model = wanted
                for (var i = 0; i < headerColRepeater.count; ++i) {
                    var column = headerColRepeater.itemAt(i)
                    if (column)
                        column.refreshRows()
                }
            }

            Repeater {
                id: headerColRepeater
                objectName: "headerColRepeater"
                model: headerRow.colRepeaterModel()

                Column {
                    id: headerColumn
                    objectName: "headerColumn"
                    property int colIndex: index

                    function refreshRows() {
                        var wanted = headerRow.rowRepeaterModel()
                        if (headerRowRepeater.model !== wanted)
                            headerRowRepeater.model = wanted
                        for (var i = 0; i < headerRowRepeater.count; ++i) {
                            var headerCell = headerRowRepeater.itemAt(i)
                            if (headerCell)
                                headerCell.refreshDataItems()
                        }
                    }

                    Repeater {
                        id: headerRowRepeater
                        objectName: "headerRowRepeater"
                        model: headerRow.rowRepeaterModel()

                        Item {
                            id: headerCell
                            objectName: "headerCell"
                            clip: true
                            property int rowIndex: index
                            readonly property int headerIndex: Math.max(headerColumn.colIndex, rowIndex)

                            function cellItemAt(i) {
                                return i >= 0 && i < headerDataItems.count ? headerDataItems.itemAt(i) : null
                            }
                            function refreshDataItems() {
                                var wanted = sclControl.headerCellDataItemsCount(headerIndex)
                                if (headerDataItems.model !== wanted)
                                    headerDataItems.model = wanted
                                sclControl.prepareHeaderCell(headerCell, headerIndex, headerButton.pressed)
                            }

                            Text {
                                visible: false
                                text: headerDataItems.count == headerDataItems.model
                                      ? sclControl.prepareHeaderCell(headerCell, headerCell.headerIndex,
                                                                     headerButton.pressed) : ""
                            }

                            Rectangle {
                                objectName: "bg-fill"
                                anchors.fill: parent
                                color: "transparent"
                            }
                            Image {
                                objectName: "bg"
                                fillMode: Image.Stretch
                                cache: false
                                clip: true
                            }
                            Image {
                                objectName: "bg-sel"
                                fillMode: Image.Stretch
                                cache: false
                                clip: true
                            }

                            Repeater {
                                id: headerDataItems
                                objectName: "headerCellDataItemRepeater"
                                model: sclControl.headerCellDataItemsCount(headerCell.headerIndex)

                                Item {
                                    clip: true
                                    Image {
                                        objectName: "image"
                                        fillMode: Image.Stretch
                                        cache: false
                                        clip: true
                                    }
                                    Text {
                                        objectName: "text"
                                        clip: true
                                        elide: Text.ElideRight
                                    }
                                }
                            }

                            Button {
                                id: headerButton
                                anchors.fill: parent
                                z: 1000
                                background: Item {}
                                onClicked: sclControl.onHeaderCellClicked(headerCell, headerCell.headerIndex)
                                onPressed: sclControl.prepareHeaderCell(headerCell, headerCell.headerIndex, true)
                                onReleased: sclControl.prepareHeaderCell(headerCell, headerCell.headerIndex, false)
                                onCanceled: sclControl.prepareHeaderCell(headerCell, headerCell.headerIndex, false)
                            }
                        }
                    }
                }
            }
        }
    }
}
