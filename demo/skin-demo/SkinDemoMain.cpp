// skin-demo: shows the form of one skin element and writes its picture.
//
//   skin-demo <skin folder> <element path> <output.png> [language tag]
//
// The folder is a client skin (res.xml, strings.txt, images); the element is
// a form element such as "/skin-sample". A skin inside a content folder
// (<content>/skins/client/<name>) takes the program's strings of
// <content>/strings.txt as well. The form is laid out as every
// dialog of the client is, shown, and its grab() written as PNG. Exit code 0
// on success, 1 when the skin or the form fails, 2 on bad arguments.

#include "SkinDemoForm.h"

#include "cdm/ClientDataModel.h"
#include "clientcore/NotificationPump.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinsManager.h"
#include "scl/base/QtText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5)
    {
        std::fprintf(stderr, "usage: skin-demo <skin folder> <element path> <output.png> [language tag]\n");
        return 2;
    }
    QApplication app(argc, argv);
    const hol::base::CStringUtf8 folder = Zavez::scl::fromQString(QString::fromLocal8Bit(argv[1]));
    const hol::base::CStringUtf8 element = Zavez::scl::fromQString(QString::fromLocal8Bit(argv[2]));
    const QString output = QString::fromLocal8Bit(argv[3]);
    const hol::base::CStringUtf8 tag = argc == 5 ? hol::base::CStringUtf8(argv[4]) : hol::base::CStringUtf8();
    try
    {
        const QString globalStrings = QDir(QString::fromLocal8Bit(argv[1])).absoluteFilePath("../../../strings.txt");
        if (QFileInfo::exists(globalStrings))
        {
            Zavez::gui::CNLSDictionary& global = Zavez::gui::CNLSDictionary::instance();
            hol::base::system::CMutexLocker lock(global.mutex());
            global.bundle().loadFromFile(Zavez::scl::fromQString(QDir::cleanPath(globalStrings)));
        }
        Zavez::gui::CClientSkinsManager& skins = Zavez::gui::CClientSkinsManager::Instance();
        skins.SetSkinPath(folder);
        Zavez::gui::CNLSDictionary::instance().setPrefix(tag);
        skins.skinStrings().setPrefix(tag);

        // No server: the model only has to exist for the form's notifications.
        Zavez::cdm::CClientDataModel model{hol::base::CStringUtf8(), hol::base::CStringUtf8()};
        Zavez::cc::CNotificationPump pump(&model, false);
        Zavez::demo::CSkinDemoForm form(&model, &pump, nullptr, element);
        form.setDeleteOnClose(false);
        form.createTopLevelForm(nullptr);
        form.setWindowVisible(true);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        auto* widget = qobject_cast<QWidget*>(form.qObject());
        QDir().mkpath(QFileInfo(output).absolutePath());
        const bool saved = widget != nullptr && widget->grab().save(output, "PNG");
        form.destroyWindow();
        model.setExternalWorker(nullptr);
        if (!saved)
        {
            std::fprintf(stderr, "skin-demo: cannot write %s\n", argv[3]);
            return 1;
        }
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "skin-demo: %s\n", e.what());
        return 1;
    }
    return 0;
}
