import QtQuick 2.12

ParallelAnimation {
    objectName: "parallelAnimation"
    notAProperty: 1
}
