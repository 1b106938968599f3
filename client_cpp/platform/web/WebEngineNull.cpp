#include "platform/web/WebEngine.h"

namespace Zavez::platform
{

bool webEngineAvailable()
{
    return false;
}

void prepareWebEngine() {}

void installWebEngine(const QString& contentFolder)
{
    (void)contentFolder;
}

} // namespace Zavez::platform
