#pragma once

// A skin loader over a temporary skin folder with generated PNG files, and a
// shown top-level widget under which the tests create real Widgets controls.

#include "gui/base/FilePaths.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace guitest
{

// Colours of generated strips and images.
inline const QColor kRed(200, 0, 0);
inline const QColor kGreen(0, 160, 0);
inline const QColor kBlue(0, 0, 220);
inline const QColor kGrey(120, 120, 120);

class CLoaderFixture : public ::testing::Test
{
protected:
    CLoaderFixture() : m_loader(&m_provider, nullptr)
    {
        Zavez::gui::clearDirExistsCache();
        m_provider.setRootDir(Zavez::scl::fromQString(m_root.path()));
    }

    void SetUp() override
    {
        m_widget = std::make_unique<QWidget>();
        m_widget->resize(500, 400);
        m_widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_widget.get()));
        m_parent = std::make_unique<Zavez::scl::CWidgetWindow>(m_widget.get(), false);
    }
    void TearDown() override
    {
        m_parent.reset();
        m_widget.reset();
        Zavez::gui::clearDirExistsCache();
    }

    void load(const char* xml) { m_loader.loadText(xml); }
    QString pathOf(const QString& name) const { return m_root.filePath(name); }
    // Rows of equal height, one colour each, top to bottom.
    void writeStrip(const QString& name, int width, int rowHeight, std::initializer_list<QColor> rows) const
    {
        QImage image(width, rowHeight * static_cast<int>(rows.size()), QImage::Format_ARGB32);
        int row = 0;
        for (const QColor& colour : rows)
        {
            for (int y = 0; y < rowHeight; ++y)
                for (int x = 0; x < width; ++x)
                    image.setPixelColor(x, row * rowHeight + y, colour);
            ++row;
        }
        writeImage(name, image);
    }
    void writeImage(const QString& name, const QImage& image) const
    {
        const QString path = m_root.filePath(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    QTemporaryDir m_root;
    Zavez::gui::CResFSDataProvider m_provider;
    Zavez::gui::CResLoader m_loader;
    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<Zavez::scl::CWidgetWindow> m_parent;
};

// The colour at a point of a widget's grab.
inline QColor grabbedColor(QWidget* widget, int x, int y)
{
    const QPixmap pixmap = widget->grab();
    const double ratio = pixmap.devicePixelRatio();
    return pixmap.toImage().pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

} // namespace guitest
