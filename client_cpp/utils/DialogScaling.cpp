// Fixed-layout dialogs: scaled from their design resolution, centred, widened
// for long languages and brought to the front.
#include "utils/QtWidgetUtils.h"

#include "scl/base/Image.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace Zavez::utils::QtZavezUtils
{

namespace
{

int truncated(double value)
{
    return static_cast<int>(value);
}

QFont scaledFont(const QFont& font, double factorY)
{
    QFont copy = font;
    const int size = truncated(font.pixelSize() * factorY) - 1;
    // A font sized in points answers -1: nothing to scale.
    if (size > 0)
        copy.setPixelSize(size);
    return copy;
}

QScreen* screenOf(const QWidget& widget)
{
    if (const QWindow* window = widget.windowHandle(); window != nullptr && window->screen() != nullptr)
        return window->screen();
    return QGuiApplication::primaryScreen();
}

void moveToCenterOf(QWidget& widget, QScreen* screen)
{
    if (screen != nullptr)
        widget.move(centeredIn(screen->availableGeometry(), widget.size()));
}

void widenDescendants(QWidget& dialog, QWidget& parent, int labelExtra, int buttonExtra, int fieldExtra)
{
    const QPushButton* defaultButton = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isDefault())
            defaultButton = button;
    for (QObject* object : parent.children())
    {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr)
            continue;
        const char* name = child->metaObject()->className();
        const auto is = [name](const char* className) { return std::strcmp(name, className) == 0; };
        const int width = child->width();
        int shift = 0;
        if (is("QLabel"))
            child->setFixedWidth(width + labelExtra);
        else if (is("QRadioButton") || is("QCheckBox") || is("QGroupBox"))
            child->setFixedWidth(width + fieldExtra + labelExtra);
        else if (is("QPushButton"))
        {
            child->setFixedWidth(width + buttonExtra);
            shift = child == defaultButton ? fieldExtra + labelExtra - 2 * buttonExtra
                                           : fieldExtra + labelExtra - buttonExtra;
        }
        else if (is("QComboBox") || is("QLineEdit"))
        {
            child->setFixedWidth(width + fieldExtra);
            shift = labelExtra;
        }
        else
            shift = fieldExtra + labelExtra;
        if (shift != 0)
            child->move(child->x() + shift, child->y());
        widenDescendants(dialog, *child, labelExtra, buttonExtra, fieldExtra);
    }
}

} // namespace

QPoint centeredIn(const QRect& area, const QSize& size)
{
    const int64_t centerX = (static_cast<int64_t>(area.left()) + area.right()) / 2;
    const int64_t centerY = (static_cast<int64_t>(area.top()) + area.bottom()) / 2;
    return QPoint(static_cast<int>(centerX - (size.width() - 1) / 2),
                  static_cast<int>(centerY - (size.height() - 1) / 2));
}

int defaultDesignDpiX()
{
    return scl::scaledLogicalDpiX();
}

int defaultDesignDpiY()
{
    return scl::scaledLogicalDpiY();
}

int designDpiX(const QWidget& widget)
{
    return widget.baseSize().width() > 0 ? widget.baseSize().width() : defaultDesignDpiX();
}

int designDpiY(const QWidget& widget)
{
    return widget.baseSize().height() > 0 ? widget.baseSize().height() : defaultDesignDpiY();
}

void scaleWidget(QWidget& widget, bool scaleFont, double factorX, double factorY)
{
    const double x = widget.x();
    const double y = widget.y();
    const int w = widget.width();
    const int h = widget.height();
    double newX = 0;
    double newY = 0;
    if (qobject_cast<QDialog*>(&widget) != nullptr)
    {
        // A dialog keeps its centre.
        newX = x - (factorX - 1) * w * 0.5;
        newY = y - (factorY - 1) * h * 0.5;
        widget.setFixedHeight(truncated(h * factorY));
        widget.setFixedWidth(truncated(w * factorX));
        widget.setBaseSize(-1, -1);
    }
    else
    {
        newX = x * factorX;
        newY = y * factorY;
        widget.resize(truncated(w * factorX), truncated(h * factorY));
    }
    if (scaleFont)
        widget.setFont(scaledFont(widget.font(), factorY));
    widget.move(truncated(newX), truncated(newY));
    for (QObject* object : widget.children())
    {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr)
            continue;
        child->move(truncated(child->x() * factorX), truncated(child->y() * factorY));
        child->resize(truncated(child->width() * factorX), truncated(child->height() * factorY));
        if (scaleFont)
            child->setFont(scaledFont(child->font(), factorY));
        // Each grandchild's own call scales its descendants, so every widget
        // is moved once.
        for (QObject* inner : child->children())
            if (auto* grandchild = qobject_cast<QWidget*>(inner))
                scaleWidget(*grandchild, false, factorX, factorY);
    }
}

void moveDlgToCenterScreen(QWidget& widget)
{
    moveToCenterOf(widget, screenOf(widget));
}

void moveDlgToCenterParent(QWidget& widget)
{
    const auto* parent = qobject_cast<const QWidget*>(widget.parent());
    if (parent == nullptr)
    {
        moveDlgToCenterScreen(widget);
        return;
    }
    widget.move((parent->width() - 1) / 2 - (widget.width() - 1) / 2,
                (parent->height() - 1) / 2 - (widget.height() - 1) / 2);
}

void resizeFilterForLongLocale(QWidget& dialog, int labelExtra, int buttonExtra, int fieldExtra)
{
    dialog.setFixedWidth(dialog.width() + fieldExtra + labelExtra);
    widenDescendants(dialog, dialog, labelExtra, buttonExtra, fieldExtra);
}

void makeForeground(QWidget& window)
{
    if (window.isHidden())
        window.show();
    if (window.isMinimized())
    {
        window.setWindowState((window.windowState() & ~(Qt::WindowMinimized | Qt::WindowActive)) |
                              Qt::WindowActive);
        return;
    }
    window.raise();
    window.activateWindow();
    // Window managers may refuse the focus; the request is all a client can do.
    if (QWindow* handle = window.windowHandle())
        handle->requestActivate();
}

} // namespace Zavez::utils::QtZavezUtils
