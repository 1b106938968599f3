#pragma once

// What the table scene's tests share: the QML messages written while a test
// runs, the scene's root item made from the compiled-in document, and calls
// of its QML functions by name.

#include "gui/table/scene/TableQuickSceneBase.h"
#include "gui/table/scene/TableSceneEngine.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace scenetest
{

// Collects every Qt message (QML console output included) while it lives.
class CMessageLog
{
public:
    CMessageLog()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&CMessageLog::handler);
    }
    ~CMessageLog()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    int count(const QString& text) const
    {
        int n = 0;
        for (const QString& line : lines)
            n += line.contains(text) ? 1 : 0;
        return n;
    }

    QStringList lines;

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (s_current)
            s_current->lines.push_back(message);
    }
    inline static CMessageLog* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

// A QML object standing in for the scene object behind "cppScene": it
// counts the group reports.
inline std::unique_ptr<QObject> makeGroupRecorder(QQmlEngine* engine)
{
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.12\n"
                      "QtObject {\n"
                      "    property int started: 0\n"
                      "    property int stopped: 0\n"
                      "    property var lastGroup: null\n"
                      "    function onAnimationGroupStarted(group) { started++; lastGroup = group }\n"
                      "    function onAnimationGroupFinished(group) { stopped++; lastGroup = group }\n"
                      "}\n",
                      QUrl());
    return std::unique_ptr<QObject>(component.create());
}

// A scene root from a document on an engine, in a context of its own whose
// "cppScene" is the given object.
struct CSceneRoot
{
    CSceneRoot(QQmlEngine* engine, const QUrl& url, QObject* cppScene)
        : context(std::make_unique<QQmlContext>(engine->rootContext()))
    {
        context->setContextProperty(QStringLiteral("cppScene"), cppScene);
        QQmlComponent component(engine, url);
        error = component.errorString();
        item.reset(qobject_cast<QQuickItem*>(component.create(context.get())));
    }

    QVariant call(const char* function, const QVariant& a = QVariant(), const QVariant& b = QVariant()) const
    {
        QVariant result;
        if (!a.isValid())
            QMetaObject::invokeMethod(item.get(), function, Q_RETURN_ARG(QVariant, result));
        else if (!b.isValid())
            QMetaObject::invokeMethod(item.get(), function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, a));
        else
            QMetaObject::invokeMethod(item.get(), function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, a), Q_ARG(QVariant, b));
        return result;
    }

    std::unique_ptr<QQmlContext> context;
    std::unique_ptr<QQuickItem> item;
    QString error;
};

inline QVariant objectValue(QObject* object)
{
    return QVariant::fromValue<QObject*>(object);
}

// The object names of an item's transforms, in order.
inline QStringList transformNames(const CSceneRoot& root, QQuickItem* item)
{
    QStringList names;
    QVariant list = root.call("itemTransform", objectValue(item));
    if (list.userType() == qMetaTypeId<QJSValue>())
        list = list.value<QJSValue>().toVariant();
    for (const QVariant& entry : list.toList())
        names.push_back(entry.value<QObject*>() ? entry.value<QObject*>()->objectName()
                                                : QStringLiteral("?"));
    return names;
}

} // namespace scenetest
