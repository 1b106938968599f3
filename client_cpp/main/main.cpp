#include "main/StartUp.h"

#include "platform/Folders.h"
#include "platform/web/WebEngine.h"

#include <QString>

int main(int argc, char** argv)
{
    Zavez::main::CStartOptions options;
    options.handleSignals = true;
    // Banner pages through the web engine; its local pages come from the
    // installed content only.
    options.beforeApplication = []() { Zavez::platform::prepareWebEngine(); };
    options.afterApplication = []()
    {
        const hol::base::CStringUtf8 content = Zavez::cc::getDataFolderPath();
        Zavez::platform::installWebEngine(QString::fromUtf8(content.c_str(), static_cast<int>(content.byteSize())));
    };
    return Zavez::main::runClient(argc, argv, options);
}
