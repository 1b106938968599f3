#include "gui/ui/ZavezDialogImpl.h"

#include <QIcon>
#include <QWidget>
#include <QWindow>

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

} // namespace Zavez::gui
