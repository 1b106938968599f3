// What the skin styles of menus look like: the menu bar's texts get their
// shadow and a pop-up menu's check marks their colour, checked on grabbed
// pictures by colour counts. With ZAVEZ_SCREENSHOT_DIR set the pictures are
// also written there to be looked at.

#include "scl/ui/widgets/QtMenuProxyStyle.h"
#include "scl/ui/widgets/WidgetControl.h"
#include "scl/ui/widgets/WidgetMenu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;

int countColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                ++count;
    return count;
}

// Pure green, possibly darkened by the style.
int countGreenish(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > 120 && c.red() < 40 && c.blue() < 40)
                ++count;
        }
    return count;
}

void keepPicture(const QPixmap& picture, const char* name)
{
    const QByteArray dir = qgetenv("ZAVEZ_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        picture.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

TEST(MenuLook, MenuBarTextsCastTheirShadow)
{
    QMainWindow window;
    window.resize(420, 160);
    std::unique_ptr<IMenu> bar(IMenu::createInstance(0, true));
    IMenu* lobby = IMenu::createInstance(0, CStringUtf8("Lobby"));
    lobby->appendMenuItem(IMenuItem::createInstance(0, CStringUtf8("Cash games"), 1, CStringUtf8(), false));
    bar->appendMenuItem(IMenuItem::createInstance(lobby, CStringUtf8(), false));
    bar->appendMenuItem(
        IMenuItem::createInstance(IMenu::createInstance(0, CStringUtf8("Tables")), CStringUtf8(), false));
    bar->applyStyle(CStringUtf8("QMenuBar { background: white; color: black; }"), 0xff0000ff, CPoint(2, 2),
                    0);
    window.setMenuBar(qobject_cast<QMenuBar*>(bar->releaseQObject()));

    CWidgetControl label;
    CFont blue;
    blue.setColor(0xffc06000);
    blue.setPointSize(14);
    label.setFont(blue);
    SavedParamList firstCreation;
    label.postCreateControlAndRestoreParams(new QLabel(QStringLiteral("Table 12: Hold'em 1/2")), 1,
                                            firstCreation);
    label.setQFont(blue.qfont());
    window.setCentralWidget(label.qWidget());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QPixmap picture = window.grab();
    keepPicture(picture, "menubar.png");
    const QImage barImage = window.menuBar()->grab().toImage();
    EXPECT_GT(countColour(barImage, qRgb(255, 0, 0)), 10);
    EXPECT_GT(countColour(picture.toImage(), qRgb(0, 0x60, 0xc0)), 10);

    // Without a shadow colour nothing red is drawn.
    std::unique_ptr<IMenu> plainBar(IMenu::createInstance(0, true));
    plainBar->appendMenuItem(IMenuItem::createInstance(0, CStringUtf8("Lobby"), 1, CStringUtf8(), false));
    plainBar->applyStyle(CStringUtf8("QMenuBar { background: white; color: black; }"), 0, CPoint(2, 2), 0);
    auto* plain = qobject_cast<QMenuBar*>(plainBar->qObject());
    plain->resize(200, 30);
    EXPECT_EQ(countColour(plain->grab().toImage(), qRgb(255, 0, 0)), 0);
    window.menuBar()->setParent(nullptr);
    bar->acquireQObject();
}

TEST(MenuLook, CheckMarksTakeTheirColour)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(0, false));
    IMenuItem* item = IMenuItem::createInstance(0, CStringUtf8("Sound"), 3, CStringUtf8(), false);
    menu->appendMenuItem(item);
    menu->appendMenuItem(IMenuItem::createInstance(0, CStringUtf8("Animations"), 4, CStringUtf8(), false));
    menu->checkItem(3, true);
    menu->applyStyle(CStringUtf8(), 0, CPoint(), 0xff00ff00);
    auto* qmenu = qobject_cast<QMenu*>(menu->qObject());

    // The check-mark primitive itself, drawn through the proxy style.
    QImage canvas(32, 32, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        QStyleOptionMenuItem option;
        option.initFrom(qmenu);
        option.rect = QRect(4, 4, 24, 24);
        option.state |= QStyle::State_On | QStyle::State_Enabled;
        option.checked = true;
        option.checkType = QStyleOptionMenuItem::NonExclusive;
        qmenu->style()->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &option, &painter, qmenu);
    }
    EXPECT_GT(countColour(canvas, qRgb(0, 255, 0)), 3);

    qmenu->popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qmenu));
    const QPixmap picture = qmenu->grab();
    keepPicture(picture, "menu.png");
    // The platform style's own check marks of the menu take the colour too.
    EXPECT_GT(countGreenish(picture.toImage()), 3);
    qmenu->hide();
}

} // namespace
} // namespace Zavez::scl
