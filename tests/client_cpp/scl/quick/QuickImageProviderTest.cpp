// The image provider of a control window, asked directly and through real
// QML Image items on the shared engine.

#include "QuickFixtures.h"

#include "scl/private/Quick/QtQuickControl.h"
#include "scl/private/Quick/QtQuickImageProvider.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace Zavez::scl
{
namespace
{

using test::CQuickTestControl;
using test::filledImage;

QColor colourOf(const QPixmap& pixmap)
{
    return pixmap.toImage().pixelColor(0, 0);
}

TEST(QuickImageProviderNames, TypeNamesAreReducedToLettersAndDigits)
{
    const struct
    {
        const char* typeName;
        const char* name;
    } cases[] = {
        {"N5Zavez3scl12CQuickButtonE", "N5Zavez3scl12CQuickButtonE"},
        {"Zavez::scl::CQuickButton", "CQuickButton"},
        {"Zavez::scl::CStaticImpl<Zavez::scl::CQuickControl>", "CQuickControl"},
        {"N5Zavez3scl11CStaticImplINS0_13CQuickControlEEE", "13CQuickControlEEE"},
        {"plain.name$with-punct", "plainnamewithpunct"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromLatin1(c.name), QtQuickImageProvider::providerName(c.typeName)) << c.typeName;
    EXPECT_EQ(QStringLiteral("CQuickButton-ABC0123"),
              QtQuickImageProvider::providerIdFor("Zavez::scl::CQuickButton",
                                                  reinterpret_cast<const void*>(0xABC0123)));
}

class QuickImageProviderTest : public ::testing::Test
{
protected:
    void TearDown() override { QtQuickImageProvider::detach(m_provider); }

    QQmlEngine* engine() const { return QtQuickControl::engine(); }

    QPixmap fetch(const char* id, QSize* size = nullptr)
    {
        return m_provider->requestPixmap(QString::fromLatin1(id), size, QSize());
    }

    CQuickTestControl m_window;
    QtQuickImageProvider* m_provider = QtQuickImageProvider::attach(&m_window, QtQuickControl::engine());
};

TEST_F(QuickImageProviderTest, OneProviderPerWindowOnTheEngine)
{
    EXPECT_EQ(m_provider, QtQuickImageProvider::attach(&m_window, engine()));
    EXPECT_EQ(m_provider, engine()->imageProvider(m_provider->providerId()));
    EXPECT_TRUE(m_provider->providerId().endsWith(
        QLatin1Char('-') +
        QString::number(reinterpret_cast<quintptr>(static_cast<IWindow*>(&m_window)), 16).toUpper()));

    CQuickTestControl other;
    QtQuickImageProvider* otherProvider = QtQuickImageProvider::attach(&other, engine());
    EXPECT_NE(m_provider, otherProvider);
    const QString otherId = otherProvider->providerId();
    QtQuickImageProvider::detach(otherProvider);
    EXPECT_EQ(nullptr, otherProvider);
    EXPECT_EQ(nullptr, engine()->imageProvider(otherId));
    QtQuickImageProvider::detach(otherProvider);
}

TEST_F(QuickImageProviderTest, ServesTheLastImageOfAnIdUntilItIsCleared)
{
    m_provider->setImage("bg", filledImage(4, 3, 0xFF0000FF));
    m_provider->setImage("bg", filledImage(6, 5, 0xFF00FF00));
    QSize size;
    const QPixmap first = fetch("bg", &size);
    EXPECT_EQ(QColor(Qt::green), colourOf(first));
    EXPECT_EQ(first.size(), size);
    // A second request (a reload, another item, another screen) gets it too.
    EXPECT_EQ(QColor(Qt::green), colourOf(fetch("bg")));
    EXPECT_EQ(1, m_provider->imageCount());

    m_provider->setImage("bg", CImage());
    EXPECT_TRUE(fetch("bg").isNull());
    EXPECT_EQ(0, m_provider->imageCount());
    // Clearing what is not there changes nothing.
    m_provider->setImage("icon", CImage());
    EXPECT_EQ(0, m_provider->imageCount());
    size = QSize(-7, -7);
    EXPECT_TRUE(fetch("missing", &size).isNull());
    EXPECT_EQ(QSize(-7, -7), size);
}

TEST_F(QuickImageProviderTest, QmlImagesFetchThroughTheProvider)
{
    m_provider->setImage("cell", filledImage(12, 8, 0xFFFF0000));
    QQmlComponent component(engine());
    component.setData("import QtQuick 2.12\nImage { cache: false }", QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_NE(nullptr, image);
    const QUrl url(QStringLiteral("image://%1/cell").arg(m_provider->providerId()));
    image->setProperty("source", url);
    EXPECT_EQ(1, image->property("status").toInt()); // Image.Ready
    EXPECT_EQ(QSize(12, 8), image->property("sourceSize").toSize());
    // The same URL again, as a reload does, still finds the image.
    image->setProperty("source", QUrl());
    image->setProperty("source", url);
    EXPECT_EQ(1, image->property("status").toInt());
    EXPECT_EQ(2, m_provider->fetchCount());
}

} // namespace
} // namespace Zavez::scl
