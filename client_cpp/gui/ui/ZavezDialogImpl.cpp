#include "gui/ui/ZavezDialogImpl.h"

#include "clientcore/AppManager.h"
#include "clientcore/SoundProvider.h"
#include "gui/GameOptionsHolder.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <string>

namespace Zavez::gui
{

hol::base::CStringUtf8 captionWithoutAccelerators(const hol::base::CStringUtf8& title)
{
    const std::string text = title.c_str();
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '&')
        {
            result += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '&')
        {
            result += '&';
            ++i;
        }
    }
    return hol::base::CStringUtf8(result.c_str());
}

void setWindowIcon(QObject* window, const QPixmap& pixmap)
{
    if (auto* widget = qobject_cast<QWidget*>(window))
        widget->window()->setWindowIcon(QIcon(pixmap));
    else if (auto* quickWindow = qobject_cast<QWindow*>(window))
        quickWindow->setIcon(QIcon(pixmap));
}

void playMessageBoxSound()
{
    const CGameOptionsHolder* options = CGameOptionsHolder::applicationOptions();
    if (options != nullptr && options->soundOption())
        cc::getSoundProvider().playSound(cc::stClick);
}

void reloadApplicationResources()
{
    if (cc::CAppManager::instance != nullptr)
        cc::CAppManager::instance->reloadContent();
}

void requestApplicationOrientation(int orientation)
{
    if (cc::CSimpleAppManager::instance != nullptr)
        cc::CSimpleAppManager::instance->setRequestedOrientation(orientation, true);
}

void trackDialogScreenView(const hol::base::CStringUtf8& skinPath)
{
    if (cc::CAppManager::instance == nullptr)
        return;
    const std::string path = skinPath.c_str();
    std::string name = "dlg_";
    for (char c : path)
        if (c != '/')
            name += c;
    cc::CAppManager::instance->trackScreenView(hol::base::CStringUtf8(name.c_str()));
}

scl::CImage composeCollapsedBackground(const scl::CImage& image, int cutTop, int cutBottom)
{
    if (image.isNull())
        return scl::CImage();
    QImage source = image.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Rows are the image's own pixels; the cut is given in the form's.
    const qreal ratio = source.devicePixelRatio();
    source.setDevicePixelRatio(1.0);
    const int width = source.width();
    const int height = source.height();
    const int top = std::clamp(static_cast<int>(std::lround(cutTop * ratio)), 0, height);
    const int bottom = std::clamp(static_cast<int>(std::lround(cutBottom * ratio)), top, height);
    QImage composed(width, 2 * height, QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    {
        QPainter painter(&composed);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Rows above the band stay; rows below it move up by its height.
        painter.drawImage(QPoint(0, 0), source, QRect(0, 0, width, top));
        painter.drawImage(QPoint(0, top), source, QRect(0, bottom, width, height - bottom));
        painter.drawImage(QPoint(0, height), source);
    }
    composed.setDevicePixelRatio(ratio);
    scl::CImage result;
    result.setPixmap(QPixmap::fromImage(composed));
    return result;
}

} // namespace Zavez::gui
