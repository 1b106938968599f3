import QtQuick 2.12
import QtQuick.Controls 2.12

// A paged view: each page sits in a clipping wrapper of the swipe view, and
// the page indicator below shows one dot per page, drawn from the skin's two
// images once the host enables them.
Label {
    id: control

    background: Image {
        fillMode: Image.Stretch
        cache: false
    }

    function addSwipeViewItem(item) {
        var wrapper = viewComponent.createObject(view)
        item.parent = wrapper
        view.addItem(wrapper)
        return wrapper
    }
    function insertSwipeViewItem(index, item) {
        var wrapper = viewComponent.createObject(view)
        item.parent = wrapper
        view.insertItem(index, wrapper)
        return wrapper
    }
    function enableCustomPageIndicator() {
        pageIndicator.delegate = indicatorComponent
    }

    SwipeView {
        id: view
        objectName: "view"
        anchors.fill: parent
        currentIndex: pageIndicator.currentIndex
    }

    PageIndicator {
        id: pageIndicator
        objectName: "pageIndicator"
        interactive: true
        count: view ? view.count : 0
        currentIndex: view ? view.currentIndex : 0
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Component {
        id: viewComponent
        Item {
            clip: true
        }
    }

    Component {
        id: indicatorComponent
        Item {
            objectName: "indicatorItem"
            clip: true
            implicitWidth: Math.max(inactiveImage.width, activeImage.width)
            implicitHeight: Math.max(inactiveImage.height, activeImage.height)

            Image {
                id: inactiveImage
                objectName: "inactiveImage"
                fillMode: Image.Stretch
                cache: false
                opacity: index === pageIndicator.currentIndex ? 0.0 : 0.95
                Behavior on opacity {
                    OpacityAnimator { duration: 150 }
                }
            }
            Image {
                id: activeImage
                objectName: "activeImage"
                fillMode: Image.Stretch
                cache: false
                opacity: index === pageIndicator.currentIndex ? 0.95 : 0.0
                Behavior on opacity {
                    OpacityAnimator { duration: 150 }
                }
            }
        }
    }
}
