#pragma once

// A shown top-level widget wrapped as a window, under which the tests
// create their controls; and small helpers to read grabbed pictures.

#include "scl/base/Font.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>

namespace scltest
{

class CParentFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_widget = std::make_unique<QWidget>();
        m_widget->resize(400, 300);
        m_widget->move(0, 0);
        m_widget->setAutoFillBackground(true);
        QPalette palette = m_widget->palette();
        palette.setColor(QPalette::Window, Qt::white);
        m_widget->setPalette(palette);
        m_widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_widget.get()));
        m_parent = std::make_unique<Zavez::scl::CWidgetWindow>(m_widget.get(), false);
    }

    void TearDown() override
    {
        m_parent.reset();
        m_widget.reset();
    }

    static Zavez::scl::CFont textFont(uint32_t color = 0xff000000u, double points = 10)
    {
        Zavez::scl::CFont font;
        font.setFace("DejaVu Sans");
        font.setPointSize(points);
        font.setColor(color);
        return font;
    }

    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<Zavez::scl::CWidgetWindow> m_parent;
};

// The colour at a logical point of a widget's grab.
inline QColor grabbedColor(QWidget* widget, int x, int y)
{
    const QPixmap pixmap = widget->grab();
    const QImage image = pixmap.toImage();
    const double ratio = pixmap.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

} // namespace scltest
