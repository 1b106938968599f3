#pragma once

// The QtWebEngine page views of the banners. The program calls
// prepareWebEngine before it makes its application object (the engine's
// schemes, shared GL contexts and initialisation must come first) and
// installWebEngine once the application exists: from then on every banner
// gets a web engine page view. Without the engine (ZAVEZ_WITH_WEBENGINE off)
// both do nothing and the banners keep the null page view.

#include <QString>

namespace Zavez::platform
{

// True when this build has the web engine.
bool webEngineAvailable();
// Before QApplication: the schemes, Qt::AA_ShareOpenGLContexts and the
// engine's initialisation.
void prepareWebEngine();
// After QApplication: the page view factory. Local pages are served from
// the content folder only (its canonical path); a file address outside it
// fails to load.
void installWebEngine(const QString& contentFolder);

} // namespace Zavez::platform
