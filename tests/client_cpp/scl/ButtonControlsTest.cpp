// Buttons and check boxes as real Qt Widgets under a shown parent: the
// pixel-probe table of the state rows, who hears of which click, click on
// press, dialogs' standard buttons, fitting, radio groups and re-creation.

#include "ControlsFixture.h"

#include "scl/base/QtText.h"
#include "scl/ui/GraphicsText.h"
#include "scl/ui/widgets/QtCustomCheckBox.h"
#include "scl/ui/widgets/QtImageButton.h"
#include "scl/ui/widgets/WidgetButton.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using scltest::CParentFixture;

namespace
{

// Rows of a generated strip, in strip order: normal, pressed, hover,
// disabled, pressed-hover.
const QColor kRowColours[] = {QColor(200, 0, 0), QColor(0, 160, 0), QColor(0, 0, 220), QColor(120, 120, 120),
                              QColor(230, 200, 0)};

CImage stripOf(int rows, int width = 60, int height = 30)
{
    QImage picture(width, height * rows, QImage::Format_ARGB32);
    for (int r = 0; r < rows; ++r)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixelColor(x, r * height + y, kRowColours[r]);
    CImage image;
    image.setPixmap(QPixmap::fromImage(picture));
    return image;
}

class CClicks : public IButtonEvents, public ICheckBoxEvents
{
public:
    int buttons = 0;
    int boxes = 0;
    std::vector<ICheckBox*> boxSources;
    void buttonClicked(IButton*) override { ++buttons; }
    void checkBoxClicked(ICheckBox* source) override
    {
        ++boxes;
        boxSources.push_back(source);
    }
};

class CButtonTest : public CParentFixture
{
protected:
    QAbstractButton* widgetOf(IButton& b) { return qobject_cast<QAbstractButton*>(WIN(b).qObject()); }
    QAbstractButton* widgetOf(ICheckBox& b) { return qobject_cast<QAbstractButton*>(WIN(b).qObject()); }

    void hover(QWidget* w, bool inside)
    {
        QCursor::setPos(inside ? w->mapToGlobal(QPoint(5, 5)) : QPoint(395, 295));
        QEvent event(inside ? QEvent::Enter : QEvent::Leave);
        QCoreApplication::sendEvent(w, &event);
    }

    CClicks m_clicks;
};

enum class Probe
{
    normal,
    hover,
    pressed,
    disabled,
    selected
};

TEST_F(CButtonTest, PixelProbeTableOfTheStateRows)
{
    struct Row
    {
        int style;
        // Strip row expected per probe; -1: row 0 drawn translucent.
        int expected[5];
    };
    const Row table[] = {
        {0x0, {0, 0, 1, -1, 1}},   {0x8, {0, 2, 1, -1, 1}},   {0x28, {0, 2, 1, 3, 1}},
        {0x1028, {0, 2, 4, 3, 1}}, {0x4000, {0, 0, 0, 0, 0}},
    };
    const Probe probes[] = {Probe::normal, Probe::hover, Probe::pressed, Probe::disabled, Probe::selected};
    for (const Row& row : table)
    {
        for (int p = 0; p < 5; ++p)
        {
            CWidgetButton button(&m_clicks, false, false);
            button.create(m_parent.get(), CPosition(20, 20, 0, 0), "", textFont(),
                          stripOf(IButton::imageRowCount(row.style)), row.style, 40, nullptr, nullptr);
            QAbstractButton* w = widgetOf(button);
            ASSERT_EQ(w->size(), QSize(60, 30));
            switch (probes[p])
            {
            case Probe::normal:
                hover(w, false);
                break;
            case Probe::hover:
                hover(w, true);
                break;
            case Probe::pressed:
                hover(w, true);
                QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(30, 15));
                break;
            case Probe::disabled:
                hover(w, false);
                button.setEnabled(false);
                break;
            case Probe::selected:
                hover(w, false);
                button.setSelected(true);
                break;
            }
            const QColor seen = scltest::grabbedColor(w, 30, 15);
            const int expected = row.expected[p];
            if (expected >= 0)
                EXPECT_EQ(seen, kRowColours[expected]) << std::hex << row.style << " probe " << p;
            else
            {
                EXPECT_NE(seen, kRowColours[0]) << std::hex << row.style << " probe " << p;
                EXPECT_GT(seen.red(), seen.green() + 40) << std::hex << row.style << " probe " << p;
            }
            if (probes[p] == Probe::pressed)
                QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(30, 15));
        }
    }
    EXPECT_EQ(m_clicks.buttons, 5);
}

TEST_F(CButtonTest, OnlyUserClicksReachTheListener)
{
    CWidgetButton button(&m_clicks, false, false);
    button.create(m_parent.get(), CPosition(10, 10, 80, 30), "Fold", textFont(), 0, 41, nullptr, nullptr);
    QAbstractButton* w = widgetOf(button);
    QTest::mouseClick(w, Qt::LeftButton);
    EXPECT_EQ(m_clicks.buttons, 1);
    button.setCheckable(true);
    button.setChecked(true);
    button.setDown(true);
    button.setDown(false);
    button.setText("Check");
    button.setSelected(true);
    button.setSelected(false);
    EXPECT_EQ(m_clicks.buttons, 1);
    EXPECT_EQ(button.getText(), CStringUtf8("Check"));
    button.click();
    EXPECT_EQ(m_clicks.buttons, 2);
    button.setEnabled(false);
    button.click();
    EXPECT_EQ(m_clicks.buttons, 2);
}

TEST_F(CButtonTest, ClickOnPressReportsAt200MsAndOnlyOnce)
{
    CWidgetButton button(&m_clicks, true, false);
    button.create(m_parent.get(), CPosition(10, 10, 0, 0), "", textFont(), stripOf(2), 0, 42, nullptr,
                  nullptr);
    auto* w = qobject_cast<QtImageButton*>(widgetOf(button));

    // Held: one click at 200 ms, nothing at the release; the pressed row
    // waits for the timer.
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(scltest::grabbedColor(w, 30, 15), kRowColours[0]);
    QTRY_COMPARE_WITH_TIMEOUT(m_clicks.buttons, 1, 2000);
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_EQ(scltest::grabbedColor(w, 30, 15), kRowColours[1]);
    QTest::qWait(100);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(m_clicks.buttons, 1);

    // Released early: the click comes with the release, and only then.
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5), 50);
    EXPECT_EQ(m_clicks.buttons, 2);
    QTest::qWait(300);
    EXPECT_EQ(m_clicks.buttons, 2);
}

TEST_F(CButtonTest, DialogStandardButtonsCloseItWithoutReporting)
{
    for (int id : {0, 1})
    {
        QDialog dialog;
        CWidgetWindow dialogWindow(&dialog, false);
        CWidgetButton button(&m_clicks, false, false);
        button.create(&dialogWindow, CPosition(10, 10, 80, 30), "OK", textFont(), 0, id, nullptr, nullptr);
        EXPECT_EQ(static_cast<QPushButton*>(widgetOf(button))->isDefault(), id == 1);
        dialog.show();
        QTest::mouseClick(widgetOf(button), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), id == 1 ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(m_clicks.buttons, 0);
}

TEST_F(CButtonTest, ImagesFitAOneLineText)
{
    struct Case
    {
        const char* text;
        CPosition place;
        bool fits;
    };
    CPosition fixed(10, 10, 120, 20);
    fixed.widthGiven = true;
    const Case cases[] = {
        {"Sit out", CPosition(10, 10, 0, 0), true},
        {"Sit\nout", CPosition(10, 10, 0, 0), false},
        {"Sit out", fixed, false},
    };
    for (const Case& c : cases)
    {
        CWidgetButton button(&m_clicks, false, true);
        button.create(m_parent.get(), c.place, c.text, textFont(), stripOf(2, 40, 20), 0, 43, nullptr,
                      nullptr);
        const int textWidth = button.textExtent(CStringUtf8(c.text), 0).width;
        const int expected = c.fits ? textWidth + 25 : 40;
        EXPECT_EQ(button.m_images.cellWidth(), expected) << c.text;
        if (c.fits)
        {
            EXPECT_EQ(widgetOf(button)->width(), expected);
        }
    }
    CWidgetButton plain(&m_clicks, false, true);
    plain.create(m_parent.get(), CPosition(10, 10, 70, 20), "Sit out", textFont(), 0, 44, nullptr, nullptr);
    EXPECT_TRUE(plain.m_images.isEmpty());
    EXPECT_TRUE(plain.isDefaultDrawing());
    EXPECT_EQ(plain.textRect(CPosition(0, 0, 100, 30)), CPosition(5, 0, 90, 30));
    plain.setTextOffsets(10, 2, 10, 2);
    EXPECT_EQ(plain.textRect(CPosition(0, 0, 100, 30)), CPosition(10, 2, 80, 26));
}

TEST_F(CButtonTest, CheckBoxReportsUserChangesOnly)
{
    CWidgetCheckBox box(&m_clicks);
    box.create(m_parent.get(), CPosition(10, 10, 0, 0), "Auto post blinds", textFont(), 0, 50, nullptr);
    auto* w = qobject_cast<QCheckBox*>(widgetOf(box));
    ASSERT_NE(w, nullptr);
    // Without images: 20 for the indicator plus the text, at least 20 high.
    const CSize text = box.textExtent(CStringUtf8("Auto post blinds"), 0);
    EXPECT_EQ(box.position().width, 20 + text.width);
    EXPECT_GE(box.position().height, 20);

    box.setChecked(true, false);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(m_clicks.boxes, 0);
    box.setChecked(false, true);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(m_clicks.boxes, 1);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, w->height() / 2));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(m_clicks.boxes, 2);

    w->setTristate(true);
    w->setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(box.isChecked());
    m_clicks.boxes = 0;

    box.setEnabled(false);
    box.click();
    EXPECT_EQ(m_clicks.boxes, 0);
    box.setChecked(true, true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(m_clicks.boxes, 0);
}

TEST_F(CButtonTest, RecreatedCheckBoxStaysCheckedWithoutAReport)
{
    CWidgetCheckBox box(&m_clicks);
    box.create(m_parent.get(), CPosition(10, 10, 0, 0), "Muck losing hands", textFont(), stripOf(2, 16, 16),
               0, 51, nullptr);
    box.setChecked(true, false);
    QObject* first = box.qObject();
    box.create(m_parent.get(), CPosition(10, 10, 0, 0), "Muck losing hands", textFont(), 0x20, 51, nullptr);
    EXPECT_NE(box.qObject(), first);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(m_clicks.boxes, 0);
    EXPECT_EQ(box.getText(), CStringUtf8("Muck losing hands"));
    // Skinned: the checked cell at the left, the text after it.
    QWidget* w = widgetOf(box);
    EXPECT_EQ(scltest::grabbedColor(w, 8, w->height() / 2), kRowColours[1]);
    EXPECT_EQ(box.textOffsetTopLeft(), CPoint(18, 0));
}

TEST_F(CButtonTest, RadioButtonsGroupByStyle)
{
    QWidget second(m_widget.get());
    second.setGeometry(200, 0, 200, 300);
    CWidgetWindow secondWindow(&second, false);
    second.show();
    CWidgetCheckBox a(&m_clicks), b(&m_clicks), c(&m_clicks), d(&m_clicks);
    a.create(m_parent.get(), CPosition(10, 10, 0, 0), "Hold'em", textFont(), 0x2000, 60, nullptr);
    b.create(m_parent.get(), CPosition(10, 40, 0, 0), "Omaha", textFont(), 0x100, 61, nullptr);
    c.create(m_parent.get(), CPosition(10, 70, 0, 0), "Stud", textFont(), 0x100, 62, nullptr);
    d.create(&secondWindow, CPosition(10, 10, 0, 0), "Razz", textFont(), 0x100, 63, nullptr);
    ASSERT_NE(qobject_cast<QRadioButton*>(widgetOf(a)), nullptr);
    EXPECT_TRUE(a.m_isRadio && b.m_isRadio && c.m_isRadio && d.m_isRadio);
    EXPECT_NE(widgetOf(a)->group(), nullptr);
    EXPECT_EQ(widgetOf(a)->group(), widgetOf(b)->group());
    EXPECT_EQ(widgetOf(a)->group(), widgetOf(c)->group());
    EXPECT_EQ(widgetOf(d)->group(), nullptr);

    QTest::mouseClick(widgetOf(a), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(m_clicks.boxes, 1);
    QTest::mouseClick(widgetOf(b), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(b.isChecked());
    EXPECT_FALSE(a.isChecked());
    ASSERT_EQ(m_clicks.boxes, 2);
    EXPECT_EQ(m_clicks.boxSources.back(), &b);
}

class CFixedExtentText : public CGraphicsText
{
public:
    using CGraphicsText::CGraphicsText;
    CSize textExtent(const CStringUtf8&, int, const CFont* = nullptr) const override { return CSize(41, 10); }
};

TEST(GraphicsText, OffsetsByAnchorsAndPaintsIntoImages)
{
    CPosition place(0, 0, 100, 30, 1, 2);
    place.widthGiven = place.heightGiven = true;
    CFixedExtentText text(CStringUtf8("Pot: 1,250"), place);
    EXPECT_EQ(text.textOffsetTopLeft(), CPoint(29, 20));
    CPosition right(0, 0, 100, 30, 2, 0);
    right.widthGiven = right.heightGiven = true;
    text.setPosition(right);
    EXPECT_EQ(text.textOffsetTopLeft(), CPoint(59, 0));
    text.setPosition(CPosition(0, 0, 100, 30));
    EXPECT_EQ(text.textOffsetTopLeft(), CPoint(0, 0));

    // Sized to its text without a skin size; a copy keeps text and position.
    CGraphicsText measured(CStringUtf8("All in"));
    EXPECT_GT(measured.position().width, 0);
    EXPECT_EQ(measured.lineCount(), 1);
    measured.setText("All in\nagain");
    EXPECT_EQ(measured.lineCount(), 2);
    const CGraphicsText copy(measured);
    EXPECT_EQ(copy.getText(), CStringUtf8("All in\nagain"));
    EXPECT_EQ(copy.position(), measured.position());

    // Painting onto an SVG picture leaves a raster picture with the text.
    QTemporaryDir dir;
    const QString svg = dir.filePath("felt.svg");
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='120' height='40' viewBox='0 0 120 40'>"
               "<rect width='120' height='40' fill='#ffffff'/></svg>");
    file.close();
    CImage picture;
    ASSERT_TRUE(picture.load(fromQString(svg)));
    ASSERT_TRUE(picture.hasSvgRenderer());
    CGraphicsText label(CStringUtf8("Pot"), CPosition(0, 0, 120, 40));
    CFont font;
    font.setFace("DejaVu Sans");
    font.setPointSize(16);
    label.setFont(font);
    label.drawOn(picture);
    EXPECT_FALSE(picture.hasSvgRenderer());
    const QImage pixels = picture.pixmap().toImage();
    bool dark = false;
    for (int y = 0; y < pixels.height() && !dark; ++y)
        for (int x = 0; x < pixels.width() && !dark; ++x)
            dark = qGray(pixels.pixel(x, y)) < 100;
    EXPECT_TRUE(dark);

    CImage empty;
    label.drawOn(empty);
    EXPECT_TRUE(empty.isNull());
}

} // namespace

namespace
{

// A panel of every kind, grabbed whole; written as a PNG when
// ZAVEZ_GRAB_DIR names a folder, so that a person can look at it.
TEST_F(CButtonTest, ComposedPanelLooksRight)
{
    CWidgetStatic title;
    CFont big = textFont(0xff202020u, 14);
    big.setBold(true);
    title.create(m_parent.get(), CPosition(10, 10, 0, 0), "Table 12 \xE2\x80\x93 NL Hold'em", big, 0, 70);
    CWidgetStatic cut;
    CPosition cutPlace(10, 40, 150, 20);
    cutPlace.widthGiven = cutPlace.heightGiven = true;
    cut.create(m_parent.get(), cutPlace, "A very long waiting list message that is cut", textFont(), 0, 71);
    CClicks clicks;
    CWidgetButton fold(&clicks, false, true);
    CFont white = textFont(0xffffffffu, 11);
    fold.create(m_parent.get(), CPosition(10, 80, 0, 0), "Fold", white, stripOf(4, 40, 30), 0x28, 72, nullptr,
                nullptr);
    CWidgetButton call(&clicks, false, false);
    call.create(m_parent.get(), CPosition(120, 80, 0, 0), "Call 20", white, stripOf(4), 0x28, 73, nullptr,
                nullptr);
    call.setSelected(true);
    CWidgetButton plain(&clicks, false, false);
    plain.create(m_parent.get(), CPosition(200, 80, 90, 30), "Lobby", textFont(), 0, 74, nullptr, nullptr);
    CWidgetCheckBox box(&clicks);
    box.create(m_parent.get(), CPosition(10, 130, 0, 0), "Auto muck", textFont(), stripOf(2, 16, 16), 0, 75,
               nullptr);
    box.setChecked(true, false);
    CWidgetCheckBox native(&clicks);
    native.create(m_parent.get(), CPosition(150, 130, 0, 0), "Sit out", textFont(), 0, 76, nullptr);
    CWidgetInfoTip tip;
    tip.create(m_parent.get(), CPosition(0, 0, 0, 0), "", textFont(), 0, 77);
    tip.setText("Time bank: 30 s");
    tip.setPosition(CPosition(300, 200, 0, 0));
    struct CNoLinkEvents : IHyperLinkEvents
    {
    } linkEvents;
    CWidgetHyperLink link(&linkEvents);
    CFont hover = textFont(0xffd06000u);
    hover.setUnderline(true);
    link.create(m_parent.get(), CPosition(10, 170, 0, 0), "Terms & conditions", "https://example.com/terms",
                textFont(0xffc04000u), hover, 0, 78);
    CWidgetButton off(&clicks, false, false);
    off.create(m_parent.get(), CPosition(10, 210, 0, 0), "Raise", white, stripOf(4), 0x28, 79, nullptr,
               nullptr);
    off.setEnabled(false);
    QTest::qWait(50);
    const QImage shot = m_widget->grab().toImage();
    if (!qgetenv("ZAVEZ_GRAB_DIR").isEmpty())
        shot.save(QString::fromLocal8Bit(qgetenv("ZAVEZ_GRAB_DIR")) + "/scl_controls.png");
    // The selected button shows its pressed row; the fitted one grew.
    EXPECT_EQ(scltest::grabbedColor(widgetOf(call), 5, 5), kRowColours[1]);
    EXPECT_GT(fold.m_images.cellWidth(), 40);
}

} // namespace
