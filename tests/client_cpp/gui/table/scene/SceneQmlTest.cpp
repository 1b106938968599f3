// The scene's QML side on the scene's own engine: the factories, the group
// objects and their reports, the transform helpers, and a group component
// that fails to load.

#include "SceneTestSupport.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

namespace
{

using scenetest::CMessageLog;
using scenetest::CSceneRoot;
using scenetest::objectValue;

class SceneQml : public ::testing::Test
{
protected:
    QQmlEngine* engine = Zavez::gui::tableSceneEngine();
    std::unique_ptr<QObject> recorder = scenetest::makeGroupRecorder(engine);
    CMessageLog log;
    CSceneRoot root{engine, QUrl(QString::fromLatin1(Zavez::gui::CTableQuickSceneBase::kSceneUrl)),
                    recorder.get()};
};

TEST_F(SceneQml, RootIsTheNamedClippedItemAndAnnouncesItself)
{
    ASSERT_NE(root.item, nullptr) << root.error.toStdString();
    EXPECT_EQ(root.item->objectName(), QStringLiteral("scene"));
    EXPECT_TRUE(root.item->clip());
    EXPECT_TRUE(root.item->antialiasing());
    EXPECT_EQ(log.count(QStringLiteral("Table Scene has been just created!")), 1);
}

TEST_F(SceneQml, EveryFactoryReturnsItsNamedObject)
{
    ASSERT_NE(root.item, nullptr) << root.error.toStdString();
    struct SFactory
    {
        const char* function;
        const char* objectName;
        const char* className;
    };
    const SFactory factories[] = {
        {"createParallelAnimationGroup", "parallelAnimation", "QQuickParallelAnimation"},
        {"createSequentialAnimationGroup", "sequentialAnimation", "QQuickSequentialAnimation"},
        {"createXAnimator", "xAnimator", "QQuickXAnimator"},
        {"createYAnimator", "yAnimator", "QQuickYAnimator"},
        {"createPauseAnimation", "pauseAnimation", "QQuickPauseAnimation"},
        {"createNumberAnimation", "numberAnimation", "QQuickNumberAnimation"},
        {"createOpacityAnimator", "opacityAnimator", "QQuickOpacityAnimator"},
        {"createRotationAnimator", "rotationAnimator", "QQuickRotationAnimator"},
        {"createRotation", "rotation", "QQuickRotation"},
        {"createScale", "scale", "QQuickScale"},
        {"createTranslate", "translate", "QQuickTranslate"},
    };
    for (const SFactory& factory : factories)
    {
        QObject* object = root.call(factory.function).value<QObject*>();
        ASSERT_NE(object, nullptr) << factory.function;
        EXPECT_EQ(object->objectName(), QString::fromLatin1(factory.objectName)) << factory.function;
        EXPECT_TRUE(object->inherits(factory.className))
            << factory.function << " made " << object->metaObject()->className();
        EXPECT_EQ(object->parent(), root.item.get()) << factory.function;
    }
    EXPECT_EQ(log.count(QStringLiteral("failed")), 0) << log.lines.join('\n').toStdString();
}

TEST_F(SceneQml, GroupsListTheirAnimationsAndReportStartAndStop)
{
    ASSERT_NE(root.item, nullptr) << root.error.toStdString();
    QObject* group = root.call("createParallelAnimationGroup").value<QObject*>();
    QObject* first = root.call("createPauseAnimation").value<QObject*>();
    QObject* second = root.call("createPauseAnimation").value<QObject*>();
    ASSERT_TRUE(group && first && second);
    first->setProperty("duration", 5);
    second->setProperty("duration", 5);
    auto groupCall = [group](const char* function, const QVariant& arg = QVariant())
    {
        QVariant result;
        if (arg.isValid())
            QMetaObject::invokeMethod(group, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, arg));
        else
            QMetaObject::invokeMethod(group, function, Q_RETURN_ARG(QVariant, result));
        return result;
    };
    groupCall("addAnimation", objectValue(first));
    groupCall("addAnimation", objectValue(second));
    EXPECT_EQ(groupCall("animationCount").toInt(), 2);
    EXPECT_EQ(groupCall("animationAt", 1).value<QObject*>(), second);
    EXPECT_EQ(groupCall("animationAt", 2).value<QObject*>(), nullptr);

    // An index equal to the count is refused with its number.
    EXPECT_EQ(groupCall("removeAnimationAt", 2).value<QObject*>(), nullptr);
    EXPECT_EQ(log.count(QStringLiteral("removeAnimationAt(): invalid item index 2")), 1);
    EXPECT_EQ(groupCall("removeAnimationAt", 0).value<QObject*>(), first);
    EXPECT_FALSE(groupCall("removeAnimation", objectValue(first)).toBool());
    EXPECT_EQ(log.count(QStringLiteral("removeAnimation(): the item not found!")), 1);
    groupCall("addAnimation", objectValue(first));
    EXPECT_EQ(groupCall("animationAt", 1).value<QObject*>(), first);

    QMetaObject::invokeMethod(group, "start");
    EXPECT_EQ(recorder->property("started").toInt(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder->property("stopped").toInt() == 1; }, 5000));
    EXPECT_EQ(recorder->property("lastGroup").value<QObject*>(), group);

    // A stop before the end is reported too.
    QMetaObject::invokeMethod(group, "start");
    QMetaObject::invokeMethod(group, "stop");
    EXPECT_EQ(recorder->property("stopped").toInt(), 2);
}

TEST_F(SceneQml, TransformsAreReplacedByNameAndScalingResetKeepsRotation)
{
    ASSERT_NE(root.item, nullptr) << root.error.toStdString();
    QQuickItem item(root.item.get());
    QObject* firstRotation = root.call("createRotation").value<QObject*>();
    QObject* secondRotation = root.call("createRotation").value<QObject*>();
    QObject* scale = root.call("createScale").value<QObject*>();
    QObject* translate = root.call("createTranslate").value<QObject*>();
    root.call("addItemTransform", objectValue(&item), objectValue(firstRotation));
    root.call("addItemTransform", objectValue(&item), objectValue(scale));
    root.call("addItemTransform", objectValue(&item), objectValue(secondRotation));
    root.call("addItemTransform", objectValue(&item), objectValue(translate));
    EXPECT_EQ(
        scenetest::transformNames(root, &item),
        (QStringList{QStringLiteral("scale"), QStringLiteral("rotation"), QStringLiteral("translate")}));
    const QVariant list = root.call("itemTransform", objectValue(&item));
    root.call("resetItemScalingTransform", objectValue(&item));
    EXPECT_EQ(scenetest::transformNames(root, &item), QStringList{QStringLiteral("rotation")});
    root.call("setItemTransform", objectValue(&item), list);
    EXPECT_EQ(scenetest::transformNames(root, &item).size(), 3);

    // Null items are left alone; their transform list reads empty.
    root.call("resetItemScalingTransform", objectValue(nullptr));
    EXPECT_TRUE(scenetest::transformNames(root, nullptr).isEmpty());
    EXPECT_EQ(log.count(QStringLiteral("Error")), 0) << log.lines.join('\n').toStdString();
}

TEST_F(SceneQml, RotationAnimationTurnsItsOwnRotation)
{
    ASSERT_NE(root.item, nullptr) << root.error.toStdString();
    QQuickItem item(root.item.get());
    QVariant animation;
    ASSERT_TRUE(QMetaObject::invokeMethod(
        root.item.get(), "createItemRotationAnimation", Q_RETURN_ARG(QVariant, animation),
        Q_ARG(QVariant, objectValue(&item)), Q_ARG(QVariant, QVariant::fromValue(QVector3D(0, 1, 0))),
        Q_ARG(QVariant, QVariant::fromValue(QVector3D(10, 20, 0))), Q_ARG(QVariant, 45)));
    QObject* ani = animation.value<QObject*>();
    ASSERT_NE(ani, nullptr);
    EXPECT_EQ(ani->objectName(), QStringLiteral("numberAnimation"));
    EXPECT_EQ(ani->property("property").toString(), QStringLiteral("angle"));
    QObject* rotation = ani->property("target").value<QObject*>();
    ASSERT_NE(rotation, nullptr);
    EXPECT_EQ(rotation->property("angle").toDouble(), 45.0);
    EXPECT_EQ(scenetest::transformNames(root, &item), QStringList{QStringLiteral("rotation")});
}

// A copy of the scene's files whose parallel group document is broken: the
// factory logs, answers null, and tries again on the next call.
TEST(SceneQmlBrokenGroup, FailedComponentLogsReturnsNullAndIsRetried)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> recorder = scenetest::makeGroupRecorder(&engine);
    CMessageLog log;
    CSceneRoot root(&engine, QUrl(QStringLiteral("qrc:///table-scene-broken/QtTableScene.qml")),
                    recorder.get());
    ASSERT_NE(root.item, nullptr) << root.error.toStdString();
    EXPECT_EQ(root.call("createParallelAnimationGroup").value<QObject*>(), nullptr);
    EXPECT_EQ(log.count(QStringLiteral("createParallelAnimationGroup() failed: ")), 1)
        << log.lines.join('\n').toStdString();
    EXPECT_EQ(root.call("createParallelAnimationGroup").value<QObject*>(), nullptr);
    EXPECT_EQ(log.count(QStringLiteral("createParallelAnimationGroup() failed: ")), 2);
    // The other group is unharmed.
    EXPECT_NE(root.call("createSequentialAnimationGroup").value<QObject*>(), nullptr);
}

} // namespace
