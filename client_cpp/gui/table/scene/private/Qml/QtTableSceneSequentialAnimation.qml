import QtQuick 2.12
import QtQuick.Controls 2.12

// A sequential group of the table scene's animations. It reports its start and
// every stop, completed or not, to the scene object.
SequentialAnimation {
    id: sequentialAnimation
    objectName: "sequentialAnimation"

    function animationCount() {
        return animations.length
    }
    function animationAt(idx) {
        if (idx >= 0 && idx < animations.length)
            return animations[idx]
        return null
    }
    function animationList() {
        var list = []
        for (var i = 0; i < animations.length; ++i)
            list.push(animations[i])
        return list
    }
    function addAnimation(ani) {
        var list = animationList()
        list.push(ani)
        animations = list
    }
    function removeAnimation(ani) {
        var list = animationList()
        var idx = list.indexOf(ani)
        if (idx < 0) {
            console.log("removeAnimation(): the item not found!")
            return false
        }
        list.splice(idx, 1)
        animations = list
        return true
    }
    function removeAnimationAt(idx) {
        if (idx < 0 || idx >= animations.length) {
            console.log("removeAnimationAt(): invalid item index " + idx)
            return null
        }
        var list = animationList()
        var ani = list[idx]
        list.splice(idx, 1)
        animations = list
        return ani
    }

    onStarted: cppScene.onAnimationGroupStarted(sequentialAnimation)
    onStopped: cppScene.onAnimationGroupFinished(sequentialAnimation)
}
