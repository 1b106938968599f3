// The Qt application object of a fuzz target that drives real Qt classes:
// offscreen, its messages silenced, kept to the end of the process (images
// and fonts cache what they load). Include it in the target's one source.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace zavez::fuzz
{

inline void quietQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

template <class TApplication>
int startQtApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    new TApplication(*argc, *argv);
    return 0;
}

} // namespace zavez::fuzz

// fontconfig keeps its pattern caches for the process once Qt has asked it
// for fonts.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
