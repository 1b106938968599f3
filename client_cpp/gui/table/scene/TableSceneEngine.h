#pragma once

// The QML engine and the compiled scene component that every table scene of
// the process shares. The engine loads only compiled-in resources and local
// files: its network access refuses every other URL.

#include <QUrl>

class QQmlComponent;
class QQmlEngine;

namespace Zavez::gui
{

struct CTableSceneShared
{
    QQmlEngine* engine = nullptr;
    // Null until the first scene loads it, and again after a failed load.
    QQmlComponent* component = nullptr;
    QUrl componentUrl;
    int liveScenes = 0;
};

// Never destroyed; the engine outlives every static.
CTableSceneShared& tableSceneShared();
// The engine, made on first use with the scene's resources registered.
QQmlEngine* tableSceneEngine();
// Deletes the component and the engine when no scene is left; false, and
// nothing done, otherwise. For test programs that check for leaks.
bool releaseTableSceneEngine();

} // namespace Zavez::gui
