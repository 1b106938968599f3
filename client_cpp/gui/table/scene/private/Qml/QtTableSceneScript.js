// Factories and transform helpers of the table scene. Imported without the
// library pragma: every scene root keeps its own two group components.

var parallelComponent = null
var sequentialComponent = null

var importLines = "import QtQuick 2.12\nimport QtQuick.Controls 2.12\n"

function createParallelAnimationGroup(parent) {
    if (parallelComponent === null) {
        parallelComponent = Qt.createComponent("QtTableSceneParallelAnimation.qml")
        if (parallelComponent.status !== Component.Ready) {
            console.log("createParallelAnimationGroup() failed: " + parallelComponent.errorString())
            parallelComponent = null
            return null
        }
    }
    var group = parallelComponent.createObject(parent)
    if (group === null) {
        console.log("createParallelAnimationGroup() failed: cannot create the object!")
        return null
    }
    return group
}

function createSequentialAnimationGroup(parent) {
    if (sequentialComponent === null) {
        sequentialComponent = Qt.createComponent("QtTableSceneSequentialAnimation.qml")
        if (sequentialComponent.status !== Component.Ready) {
            console.log("createSequentialAnimationGroup() failed: " + sequentialComponent.errorString())
            sequentialComponent = null
            return null
        }
    }
    var group = sequentialComponent.createObject(parent)
    if (group === null) {
        console.log("createSequentialAnimationGroup() failed: cannot create the object!")
        return null
    }
    return group
}

// One object of a QML type from text; its id is also its object name.
function createNamedObject(parent, functionName, typeName, id) {
    var object = null
    try {
        object = Qt.createQmlObject(importLines + typeName + " { id: " + id + " }", parent, id)
    } catch (error) {
        object = null
    }
    if (object === null) {
        console.log(functionName + "() failed: cannot create the object!")
        return null
    }
    object.objectName = id
    return object
}

function createXAnimator(parent) {
    return createNamedObject(parent, "createXAnimator", "XAnimator", "xAnimator")
}

function createYAnimator(parent) {
    return createNamedObject(parent, "createYAnimator", "YAnimator", "yAnimator")
}

function createPauseAnimation(parent) {
    return createNamedObject(parent, "createPauseAnimation", "PauseAnimation", "pauseAnimation")
}

function createNumberAnimation(parent) {
    return createNamedObject(parent, "createNumberAnimation", "NumberAnimation", "numberAnimation")
}

function createOpacityAnimator(parent) {
    return createNamedObject(parent, "createOpacityAnimator", "OpacityAnimator", "opacityAnimator")
}

function createRotationAnimator(parent) {
    return createNamedObject(parent, "createRotationAnimator", "RotationAnimator", "rotationAnimator")
}

function createRotation(parent) {
    return createNamedObject(parent, "createRotation", "Rotation", "rotation")
}

function createScale(parent) {
    return createNamedObject(parent, "createScale", "Scale", "scale")
}

function createTranslate(parent) {
    return createNamedObject(parent, "createTranslate", "Translate", "translate")
}

function itemTransform(item) {
    var list = []
    if (!item)
        return list
    for (var i = 0; i < item.transform.length; ++i)
        list.push(item.transform[i])
    return list
}

// At most one transform per object name: a new one replaces its namesake.
function addItemTransform(item, transform) {
    if (!item)
        return
    var list = []
    for (var i = 0; i < item.transform.length; ++i) {
        if (item.transform[i].objectName !== transform.objectName)
            list.push(item.transform[i])
    }
    list.push(transform)
    item.transform = list
}

function setItemTransform(item, list) {
    if (!item)
        return
    item.transform = list
}

function resetItemScalingTransform(item) {
    if (!item)
        return
    var list = []
    for (var i = 0; i < item.transform.length; ++i) {
        var name = item.transform[i].objectName
        if (name !== "scale" && name !== "translate")
            list.push(item.transform[i])
    }
    item.transform = list
}

function createItemRotationAnimation(parent, item, axis, origin, initialAngle) {
    var rot = createRotation(parent)
    if (rot === null)
        return null
    rot.axis = axis
    rot.origin = origin
    rot.angle = initialAngle
    addItemTransform(item, rot)
    var ani = createNumberAnimation(parent)
    if (ani === null)
        return null
    ani.target = rot
    ani.property = "angle"
    return ani
}
