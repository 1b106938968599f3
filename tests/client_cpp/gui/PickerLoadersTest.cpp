// The loaders of date-time pickers, calendars, info tips and progress bars
// over real skin files into real Widgets controls (offscreen).
#include "LoaderFixture.h"

#include "hol/base/Exception.h"
#include "scl/ui/DateTimePicker.h"
#include "scl/ui/HyperLink.h"
#include "scl/ui/ProgressBar.h"
#include "scl/ui/Static.h"
#include "scl/ui/widgets/Calendar.h"
#include "scl/ui/widgets/WidgetDateTimePicker.h"
#include "scl/ui/widgets/WidgetProgressBar.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>

#include <memory>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::scl;

using guitest::kBlue;
using guitest::kGreen;
using guitest::kGrey;
using guitest::kRed;

// The style a form's bar is created with is what the loader made of it.
class CStyleRecordingProgressBar final : public CWidgetProgressBar
{
public:
    CStyleRecordingProgressBar() : CWidgetProgressBar(1) {}
    using CWidgetProgressBar::create;
    void create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                int controlId) override
    {
        createdStyle = style;
        CWidgetProgressBar::create(parent, position, font, style, controlId);
    }
    unsigned createdStyle = 0xffffffffu;
};

class CIgnoredPickerEvents final : public IDateTimePickerEvents
{
};

class PickerLoadersTest : public guitest::CLoaderFixture
{
protected:
    std::unique_ptr<CWidgetDateTimePicker> picker()
    {
        return std::make_unique<CWidgetDateTimePicker>(&m_pickerEvents, 1);
    }
    CIgnoredPickerEvents m_pickerEvents;
    static QString popupSheet(const CWidgetDateTimePicker& picker)
    {
        auto* edit = qobject_cast<QDateTimeEdit*>(picker.qWidget());
        return edit != nullptr && edit->calendarWidget() != nullptr ? edit->calendarWidget()->styleSheet()
                                                                    : QStringLiteral("<no pop-up>");
    }
};

// One row and the single-image bit unless the image says it has a state;
// without an image the form's style stays.
TEST_F(PickerLoadersTest, ProgressBarRowsAndSingleImageBit)
{
    writeStrip("bar.png", 100, 40, {kGreen});
    writeStrip("bar2.png", 100, 20, {kGreen, kBlue});
    load("<res><dlg><pos x='0' y='0'/>"
         "<plain><pos x='5' y='5' w='100' h='40'/><img src='bar.png'/></plain>"
         "<state><pos x='5' y='5' w='100' h='20'/><img src='bar2.png' hasState='true'/></state>"
         "<other><pos x='5' y='5' w='100' h='40'/><img src='bar.png' hasState='yes'/></other>"
         "<none tabStop='false'><pos x='5' y='5' w='100' h='20'/></none>"
         "</dlg></res>");
    struct Case
    {
        const char* path;
        int style;
        int rows;
        int cellHeight;
        unsigned created;
    };
    const Case cases[] = {
        {"/dlg/plain", 0, 1, 40, 0x4000},
        {"/dlg/plain", 0x4000, 1, 40, 0x4000},
        {"/dlg/state", 0, 2, 20, 0},
        {"/dlg/state", 0x4000 | 0x20, 2, 20, 0x20},
        {"/dlg/other", 0, 1, 40, 0x4000},
        {"/dlg/none", 0, 0, 0, kStyleNoTabStop},
        {"/dlg/none", 0x4000, 0, 0, 0x4000 | kStyleNoTabStop},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.style));
        CStyleRecordingProgressBar bar;
        m_loader.loadProgressBar(m_parent.get(), 40, c.path, c.style, &bar);
        EXPECT_EQ(bar.createdStyle, c.created);
        EXPECT_EQ(bar.m_images.rows(), c.rows);
        EXPECT_EQ(bar.m_images.cellHeight(), c.cellHeight);
        if (c.rows > 0)
        {
            EXPECT_EQ(bar.m_images.cellWidth(), 100);
        }
        EXPECT_TRUE(bar.isWindow());
        EXPECT_EQ(bar.qWidget()->geometry(), QRect(5, 5, 100, c.cellHeight > 0 ? c.cellHeight : 20));
    }
}

TEST_F(PickerLoadersTest, PickerStyleSheetFromItselfElseTheRoot)
{
    load("<res><calendar-style-sheet>QCalendarWidget { color: #102030; }</calendar-style-sheet><dlg>"
         "<plain><pos x='5' y='5' w='120' h='24'/></plain>"
         "<own><pos x='5' y='5' w='120' h='24'/><style-sheet>QWidget { gridline-color: #aabbcc; "
         "}</style-sheet>"
         "</own>"
         "<empty><pos x='5' y='5' w='120' h='24'/><style-sheet></style-sheet></empty>"
         "</dlg></res>");
    const std::pair<const char*, QString> cases[] = {
        {"/dlg/plain", QStringLiteral("QCalendarWidget { color: #102030; }")},
        {"/dlg/own", QStringLiteral("QWidget { gridline-color: #aabbcc; }")},
        {"/dlg/empty", QString()}};
    for (const auto& [path, sheet] : cases)
    {
        auto control = picker();
        m_loader.loadDateTimePicker(m_parent.get(), 41, path, 0, control);
        EXPECT_EQ(popupSheet(*control), sheet) << path;
    }

    // A skin without the root's sheet applies none either.
    load("<res><dlg><plain><pos x='5' y='5' w='120' h='24'/></plain></dlg></res>");
    auto control = picker();
    m_loader.loadDateTimePicker(m_parent.get(), 41, "/dlg/plain", 0, control);
    EXPECT_EQ(popupSheet(*control), QString());
}

// hasHot sets or clears the hot bits; the strip has 2 rows plus the
// disabled and the hot rows the style asks for.
TEST_F(PickerLoadersTest, PickerStateRows)
{
    writeStrip("p4.png", 100, 20, {kRed, kGreen, kBlue, kGrey});
    writeStrip("p2.png", 100, 20, {kRed, kGreen});
    load("<res><dlg>"
         "<hot><pos x='5' y='5' w='100' h='20'/><img src='p4.png' hasHot='true'/></hot>"
         "<cold><pos x='5' y='5' w='100' h='20'/><img src='p2.png' hasHot='false'/></cold>"
         "<kept><pos x='5' y='5' w='100' h='20'/><img src='p2.png'/></kept>"
         "</dlg></res>");
    struct Case
    {
        const char* path;
        int style;
        int rows;
    };
    const Case cases[] = {{"/dlg/hot", 0x20, 4}, {"/dlg/cold", 0x8 | 0x2, 2}, {"/dlg/kept", 0, 2}};
    for (const Case& c : cases)
    {
        auto control = picker();
        control->m_images.loadImage(CImage(5, 5, 0xff0000ffu), 1, 1);
        m_loader.loadDateTimePicker(m_parent.get(), 41, c.path, c.style, control);
        EXPECT_EQ(control->m_images.rows(), c.rows) << c.path;
        EXPECT_EQ(control->m_images.cellHeight(), 20) << c.path;
    }
}

TEST_F(PickerLoadersTest, CalendarCaptionHeightAndColour)
{
    load(
        "<res><dlg><pos x='0' y='0'/>"
        "<hidden><pos x='5' y='5' w='200' h='160'/><caption height='0'/></hidden>"
        "<tall><pos x='5' y='5' w='200' h='160'/><resize h='K'/><caption height='24' color='#336699'/></tall>"
        "<bad><pos x='5' y='5' w='200' h='160'/><caption height='tall'/></bad>"
        "</dlg></res>");
    CCalendar hidden(nullptr, true);
    m_loader.loadCalendarControl(m_parent.get(), 42, "/dlg/hidden", 0, &hidden);
    QWidget* bar = QtCustomCalendar::navigationBar(hidden.calendar());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isHidden());

    m_loader.setSizes(CSize(800, 600), CSize(1600, 1200));
    CCalendar tall(nullptr, true);
    m_loader.loadCalendarControl(m_parent.get(), 43, "/dlg/tall", 0, &tall);
    bar = QtCustomCalendar::navigationBar(tall.calendar());
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->minimumHeight(), 48);
    if (const QByteArray folder = qgetenv("ZAVEZ_GRAB_DIR"); !folder.isEmpty())
        m_widget->grab().save(QString::fromUtf8(folder) + QStringLiteral("/zavez_calendar_loader.png"),
                              "PNG");

    m_loader.resetSizes();
    CCalendar unscaled(nullptr, true);
    m_loader.loadCalendarControl(m_parent.get(), 44, "/dlg/tall", 0, &unscaled);
    EXPECT_EQ(QtCustomCalendar::navigationBar(unscaled.calendar())->minimumHeight(), 24);

    CCalendar bad(nullptr, true);
    EXPECT_THROW(m_loader.loadCalendarControl(m_parent.get(), 45, "/dlg/bad", 0, &bad),
                 hol::base::EConversionException);
    EXPECT_FALSE(bad.isWindow());
}

// The tip shows the form's text, capitalized when the element says so, over
// its background image.
TEST_F(PickerLoadersTest, InfoTipTextAndBackground)
{
    writeStrip("tip.png", 80, 30, {kGrey});
    load(
        "<res><dlg>"
        "<tip capitalize='true'><pos x='50' y='40' w='80' h='30'/><img src='tip.png'/><text>skin</text></tip>"
        "<plain><pos x='50' y='40' w='80' h='30'/></plain>"
        "</dlg></res>");
    std::unique_ptr<IInfoTip> tip(IInfoTip::createInstance(WindowingSubsystem::wsWidgets));
    m_loader.loadInfoTip(m_parent.get(), 46, "/dlg/tip", 0, "ready in 5 s", tip);
    IWindow& window = WIN(*tip);
    EXPECT_EQ(window.getText(), "READY IN 5 S");
    auto* images = dynamic_cast<CControlBitmap*>(tip.get());
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->m_images.cellWidth(), 80);
    EXPECT_EQ(images->m_images.cellHeight(), 30);

    std::unique_ptr<IInfoTip> plain(IInfoTip::createInstance(WindowingSubsystem::wsWidgets));
    m_loader.loadInfoTip(m_parent.get(), 47, "/dlg/plain", 0, "ready", plain);
    EXPECT_EQ(WIN(*plain).getText(), "ready");
    EXPECT_TRUE(dynamic_cast<CControlBitmap*>(plain.get())->m_images.isEmpty());
}

// A missing element throws before anything reaches the control.
TEST_F(PickerLoadersTest, MissingElementsLeaveTheControlAlone)
{
    load("<res><dlg/></res>");
    CStyleRecordingProgressBar bar;
    bar.m_images.loadImage(CImage(5, 5, 0xff0000ffu), 1, 1);
    EXPECT_THROW(m_loader.loadProgressBar(m_parent.get(), 40, "/dlg/bar", 0, &bar),
                 hol::base::xml::EElementNotFound);
    EXPECT_FALSE(bar.m_images.isEmpty());
    EXPECT_FALSE(bar.isWindow());
    auto control = picker();
    EXPECT_THROW(m_loader.loadDateTimePicker(m_parent.get(), 41, "/dlg/picker", 0, control),
                 hol::base::xml::EElementNotFound);
    EXPECT_FALSE(control->isWindow());
}

} // namespace
