// Edits and track bars as real Qt Widgets under a shown parent: the masks'
// validators, hot-key capture driven by key clicks, the value shown as the
// placeholder while editing, which changes reach the listener, style sheets,
// dragging and clicking the slider, and re-creation.

#include "ControlsFixture.h"

#include "scl/base/QtText.h"
#include "scl/ui/Translation.h"
#include "scl/ui/widgets/QtCustomSlider.h"
#include "scl/ui/widgets/WidgetEdit.h"
#include "utils/ColorText.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QValidator>

#include <memory>
#include <vector>

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using scltest::CParentFixture;

namespace edittest
{

class CEditRecorder : public IEditEvents
{
public:
    int changes = 0;
    int focusIns = 0;
    int focusOuts = 0;
    void editTextChanged(IEdit*) override { ++changes; }
    void editFocusIn(IEdit*) override { ++focusIns; }
    void editFocusOut(IEdit*) override { ++focusOuts; }
};

// Separators of a made-up currency; amounts are shown with a sign and cents.
class CFakeCurrency : public IEditCurrencyFormatter
{
public:
    CFakeCurrency(const char* group, const char* decimal) : m_group(group), m_decimal(decimal) {}
    CStringUtf8 groupSeparator() const override { return m_group; }
    CStringUtf8 decimalSeparator() const override { return m_decimal; }
    CStringUtf8 normalizedText(const CStringUtf8& text) const override { return text; }
    CStringUtf8 formattedText(const CStringUtf8& text) const override
    {
        return CStringUtf8("$%1.00").arg(text);
    }

private:
    CStringUtf8 m_group;
    CStringUtf8 m_decimal;
};

} // namespace edittest

using namespace edittest;

class CEditTest : public CParentFixture
{
protected:
    void makeEdit(const CStringUtf8& text = CStringUtf8(),
                  const CPosition& position = CPosition(10, 10, 200, 24))
    {
        m_edit = std::make_unique<CWidgetEdit>(&m_events, false);
        m_edit->create(m_parent.get(), position, text, textFont(), 0, 7);
    }
    QLineEdit* line() const { return qobject_cast<QLineEdit*>(m_edit->qObject()); }
    void focusIn() const
    {
        QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(line(), &event);
    }
    void focusOut() const
    {
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(line(), &event);
    }

    CEditRecorder m_events;
    std::unique_ptr<CWidgetEdit> m_edit;
};

namespace
{

enum class EMask
{
    decimal2,
    integerTo100,
    currency0,
    currency2,
    currencyNoGroup,
    email,
    digitGroups,
    latin,
    hotKey,
};

struct SMaskSample
{
    EMask mask;
    const char* text;
    bool accepted;
};

} // namespace

TEST_F(CEditTest, MasksAcceptAndRefuseSamplesThroughTheirValidators)
{
    makeEdit();
    CFakeCurrency currency(",", ".");
    CFakeCurrency noGroup("", ".");
    const SMaskSample samples[] = {
        {EMask::decimal2, "3.75", true},
        {EMask::decimal2, "-12.5", true},
        {EMask::decimal2, "3.756", false},
        {EMask::decimal2, "1,000.5", false},
        {EMask::decimal2, "abc", false},
        {EMask::integerTo100, "100", true},
        {EMask::integerTo100, "-2000000", true},
        {EMask::integerTo100, "101", false},
        {EMask::integerTo100, "1.5", false},
        {EMask::currency0, "1,000", true},
        {EMask::currency0, "1,000.50", false},
        {EMask::currency0, "12a", false},
        {EMask::currency2, "1,000.50", true},
        {EMask::currency2, "", true},
        {EMask::currency2, "-5", false},
        {EMask::currencyNoGroup, "1000.5", true},
        {EMask::currencyNoGroup, "1,000", false},
        {EMask::currencyNoGroup, "]", false},
        {EMask::email, "player@room.com", true},
        {EMask::email, "first.last+chips@mail.example.online", true},
        {EMask::email, "player@room", false},
        {EMask::email, "no address", false},
        {EMask::digitGroups, "12-345-6", true},
        {EMask::digitGroups, "12-345", false},
        {EMask::digitGroups, "12-ab-6", false},
        {EMask::latin, "Hello, World! (#1)", true},
        {EMask::latin, "\xD0\x9F\xD1\x80\xD0\xB8", false},
        {EMask::hotKey, "F", true},
        {EMask::hotKey, "PgUp", true},
        {EMask::hotKey, "=", true},
        {EMask::hotKey, "F1", false},
        {EMask::hotKey, "Ctrl+R", false},
    };
    for (const SMaskSample& sample : samples)
    {
        switch (sample.mask)
        {
        case EMask::decimal2:
            m_edit->setDecimalMask(true, "", 2);
            break;
        case EMask::integerTo100:
            m_edit->setIntegerMask(true, "en", INT32_MIN, 100);
            break;
        case EMask::currency0:
            m_edit->setNumberMaskAsCurrency(true, "en", &currency, 0);
            break;
        case EMask::currency2:
            m_edit->setNumberMaskAsCurrency(true, "en", &currency, 2);
            break;
        case EMask::currencyNoGroup:
            m_edit->setNumberMaskAsCurrency(true, "en", &noGroup, 2);
            break;
        case EMask::email:
            m_edit->setEmailMask(true, "");
            break;
        case EMask::digitGroups:
            m_edit->setDigitGroupsMask(true, "en");
            break;
        case EMask::latin:
            m_edit->setLatinMask(true, "de");
            break;
        case EMask::hotKey:
            m_edit->setHotKeyMode(true, 0x12);
            break;
        }
        const QValidator* validator = m_edit->validator();
        ASSERT_NE(validator, nullptr) << sample.text;
        EXPECT_EQ(line()->validator(), validator) << sample.text;
        QString text = QString::fromUtf8(sample.text);
        int position = text.size();
        EXPECT_EQ(validator->validate(text, position) == QValidator::Acceptable, sample.accepted)
            << static_cast<int>(sample.mask) << " " << sample.text;
    }
}

TEST_F(CEditTest, MaskSwitchedOffKeepsItsSettingsAndAnEmptyInputMaskClearsTheType)
{
    makeEdit();
    m_edit->setIntegerMask(true, "de", -5, 50);
    EXPECT_EQ(m_edit->m_maskType, kMaskInteger);
    m_edit->setIntegerMask(false, "fr", 0, 1);
    EXPECT_EQ(m_edit->m_maskType, kMaskNone);
    EXPECT_EQ(m_edit->validator(), nullptr);
    EXPECT_EQ(line()->validator(), nullptr);
    EXPECT_EQ(m_edit->m_maskLocale, CStringUtf8("de"));
    EXPECT_EQ(m_edit->m_minimum, -5);
    EXPECT_EQ(m_edit->m_maximum, 50);

    m_edit->setLatinMask(true, "de");
    EXPECT_EQ(m_edit->m_maskLocale, CStringUtf8("en"));
    m_edit->setInputMask("999");
    EXPECT_EQ(m_edit->m_maskType, kMaskInput);
    EXPECT_EQ(m_edit->validator(), nullptr);
    EXPECT_EQ(line()->inputMask(), QStringLiteral("999"));
    m_edit->setInputMask("");
    EXPECT_EQ(m_edit->m_maskType, kMaskNone);
}

TEST_F(CEditTest, DecimalMaskWritesTheLastSeparatorAsItsLocalesDecimalPoint)
{
    makeEdit();
    struct
    {
        const char* locale;
        const char* text;
        const char* shown;
    } cases[] = {
        {"", "3,75", "3.75"},   {"en", "1,000", "1.000"}, {"en", "1.000,5", "1.000.5"},
        {"de", "3.75", "3,75"}, {"en", "42", "42"},       {nullptr, "1,000", "1,000"},
    };
    for (const auto& c : cases)
    {
        if (c.locale != nullptr)
            m_edit->setDecimalMask(true, c.locale, 2);
        else
            m_edit->setDecimalMask(false, "", 2);
        m_edit->setText(c.text);
        EXPECT_EQ(m_edit->getText(), CStringUtf8(c.shown)) << c.text;
    }
    m_edit->setDecimalMask(true, "", 2);
    EXPECT_TRUE(m_edit->m_maskLocale.isEmpty());
}

TEST_F(CEditTest, HotKeyFieldsCaptureTheKeysTheirFlagsAccept)
{
    makeEdit();
    struct
    {
        int flags;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    } cases[] = {
        {0x12, Qt::Key_F, Qt::NoModifier, "F"},       {0x12, Qt::Key_5, Qt::NoModifier, ""},
        {0x12, Qt::Key_Left, Qt::NoModifier, ""},     {0x12, Qt::Key_Minus, Qt::NoModifier, "-"},
        {0x12, Qt::Key_Plus, Qt::NoModifier, "+"},    {0x12, Qt::Key_Backspace, Qt::NoModifier, ""},
        {0x12, Qt::Key_Escape, Qt::NoModifier, ""},   {0x12, Qt::Key_R, Qt::ControlModifier, ""},
        {0x12, Qt::Key_F1, Qt::NoModifier, ""},       {0x12, Qt::Key_PageUp, Qt::NoModifier, "PgUp"},
        {0x1A, Qt::Key_Left, Qt::NoModifier, "Left"}, {0x1A, Qt::Key_Down, Qt::NoModifier, "Down"},
        {0x1A, Qt::Key_Q, Qt::NoModifier, "Q"},       {0x1A, Qt::Key_7, Qt::NoModifier, ""},
        {0x1A, Qt::Key_Shift, Qt::NoModifier, ""},
    };
    for (const auto& c : cases)
    {
        m_edit->setHotKeyMode(true, c.flags);
        m_edit->setText("X");
        QTest::keyClick(line(), c.key, c.modifiers);
        EXPECT_EQ(line()->text(), QString::fromUtf8(c.shown)) << c.flags << " " << c.key;
    }
    // Out of hot-key mode the field takes ordinary typing again.
    m_edit->setHotKeyMode(false, 0x12);
    m_edit->setText("");
    QTest::keyClicks(line(), "ab1");
    EXPECT_EQ(line()->text(), QStringLiteral("ab1"));
}

TEST_F(CEditTest, ValueShowsAsThePlaceholderWhileThePlayerEdits)
{
    makeEdit();
    m_edit->m_valueAsPlaceholder = true;
    m_edit->setText("25");
    m_edit->setPlaceholderText("amount");

    focusIn();
    EXPECT_EQ(line()->text(), QString());
    EXPECT_EQ(line()->placeholderText(), QStringLiteral("25"));
    focusOut();
    EXPECT_EQ(line()->text(), QStringLiteral("25"));
    EXPECT_EQ(line()->placeholderText(), QStringLiteral("amount"));

    focusIn();
    QTest::keyClicks(line(), "30");
    focusOut();
    EXPECT_EQ(line()->text(), QStringLiteral("30"));

    CFakeCurrency currency(",", ".");
    m_edit->setNumberMaskAsCurrency(true, "en", &currency, 2);
    focusIn();
    EXPECT_EQ(line()->placeholderText(), QStringLiteral("30"));
    QTest::keyClicks(line(), "45");
    focusOut();
    EXPECT_EQ(line()->text(), QStringLiteral("$45.00"));
    EXPECT_EQ(m_events.focusIns, 3);
    EXPECT_EQ(m_events.focusOuts, 3);
}

TEST_F(CEditTest, FocusingAnEmptyFieldTurnsThePlaceholderIntoItsText)
{
    makeEdit();
    m_edit->m_valueAsPlaceholder = true;
    m_edit->setPlaceholderText("10");
    focusIn();
    focusOut();
    EXPECT_EQ(line()->text(), QStringLiteral("10"));
    EXPECT_EQ(line()->placeholderText(), QString());
}

TEST_F(CEditTest, ProgramChangesAreSilentAndClearReportsOnce)
{
    makeEdit("start");
    m_edit->setText("abc");
    m_edit->appendText("def");
    m_edit->setPlaceholderText("hint");
    m_edit->selectAll();
    m_edit->deselect();
    m_edit->setReadOnly(true);
    m_edit->setReadOnly(false);
    EXPECT_EQ(m_edit->getText(), CStringUtf8("abcdef"));
    EXPECT_EQ(m_events.changes, 0);

    m_edit->clear();
    EXPECT_EQ(m_events.changes, 1);
    QTest::keyClick(line(), Qt::Key_Z);
    EXPECT_EQ(m_events.changes, 2);
}

TEST_F(CEditTest, InitialTextIsTranslatedWhenItIsAKey)
{
    class CDictionary : public ITranslationSource
    {
    public:
        CStringUtf8 translate(const CStringUtf8& key) const override
        {
            return key == CStringUtf8("bet.label") ? CStringUtf8("Wette") : key;
        }
        bool containsKey(const CStringUtf8& key) const override { return key == CStringUtf8("bet.label"); }
        CStringUtf8 languageTag() const override { return "de"; }
    } dictionary;
    setTranslationSource(&dictionary);
    makeEdit("bet.label");
    EXPECT_EQ(line()->text(), QStringLiteral("Wette"));
    CWidgetEdit other(&m_events, false);
    other.create(m_parent.get(), CPosition(10, 50, 100, 20), "plain text", textFont(), 0, 8);
    EXPECT_EQ(other.getText(), CStringUtf8("plain text"));
    setTranslationSource(nullptr);
}

TEST_F(CEditTest, StyleSheetEndsWithTheFadedDisabledRule)
{
    makeEdit();
    const CStringUtf8 name = fromQString(line()->objectName());
    const CStringUtf8 disabled =
        CStringUtf8(" #%1:disabled { color: %2; }").arg(name, Zavez::utils::cssColor(0x90336699u, true));
    m_edit->setFont(textFont(0xff336699u));
    EXPECT_EQ(m_edit->makeStyleSheet(),
              CStringUtf8("*#%1 { color: %2; }").arg(name, Zavez::utils::cssColor(0xff336699u, true)) +
                  disabled);
    m_edit->setBackgroundColor(0x80112233u);
    EXPECT_EQ(m_edit->makeStyleSheet(), CStringUtf8("*#%1 { color: %2;background-color: %3; }")
                                                .arg(name, Zavez::utils::cssColor(0xff336699u, true),
                                                     Zavez::utils::cssColor(0x80112233u, true)) +
                                            disabled);
    EXPECT_NE(line()->styleSheet().indexOf(QStringLiteral(":disabled")), -1);
}

TEST_F(CEditTest, CurrencyMaskRightAlignsACentredField)
{
    CFakeCurrency currency(",", ".");
    CPosition centred(10, 10, 200, 24);
    centred.hAnchor = 1;
    makeEdit(CStringUtf8(), centred);
    m_edit->setNumberMaskAsCurrency(true, "en", &currency, 2);
    EXPECT_TRUE(line()->alignment() & Qt::AlignRight);
    m_edit->setNumberMaskAsCurrency(false, "en", &currency, 2);
    EXPECT_TRUE(line()->alignment() & Qt::AlignHCenter);

    CWidgetEdit left(&m_events, false);
    CPosition leftAnchored(10, 50, 200, 24);
    leftAnchored.hAnchor = 0;
    left.create(m_parent.get(), leftAnchored, "", textFont(), 0, 9);
    left.setNumberMaskAsCurrency(true, "en", &currency, 2);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(left.qObject())->alignment() & Qt::AlignLeft);
}

TEST_F(CEditTest, RecreationKeepsMaximumLengthSelectionPasswordAndValidator)
{
    m_edit = std::make_unique<CWidgetEdit>(&m_events, true);
    m_edit->create(m_parent.get(), CPosition(10, 10, 200, 24), "", textFont(), 0, 7);
    m_edit->setText("secret words");
    m_edit->setMaxLength(20);
    m_edit->setSelection(2, 4);
    m_edit->setLatinMask(true, "");
    QLineEdit* old = line();
    m_edit->create(m_parent.get(), CPosition(10, 10, 200, 24), "", textFont(), 0, 7);
    ASSERT_NE(line(), old);
    EXPECT_EQ(line()->text(), QStringLiteral("secret words"));
    EXPECT_EQ(line()->maxLength(), 20);
    EXPECT_EQ(m_edit->getSelectionStart(), 2);
    EXPECT_EQ(m_edit->getSelectionLength(), 4);
    EXPECT_EQ(line()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(line()->validator(), m_edit->validator());
    EXPECT_EQ(m_events.changes, 0);
}

TEST(CEditFactory, OnlyTheWidgetsKindMakesControls)
{
    CEditRecorder events;
    std::unique_ptr<IEdit> edit(IEdit::createInstance(WindowingSubsystem::wsWidgets, &events, false));
    EXPECT_NE(dynamic_cast<CWidgetEdit*>(edit.get()), nullptr);
    EXPECT_EQ(IEdit::createInstance(static_cast<WindowingSubsystem>(2), &events, false), nullptr);
}

namespace edittest
{

class CTrackRecorder : public ITrackBarEvents
{
public:
    std::vector<int> values;
    int releases = 0;
    void trackBarValueChanged(ITrackBar*, int value) override { values.push_back(value); }
    void trackBarReleased(ITrackBar*) override { ++releases; }
};

CImage solid(int width, int height, const QColor& color)
{
    QPixmap pixmap(width, height);
    pixmap.fill(color);
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

} // namespace edittest

class CTrackBarTest : public CParentFixture
{
protected:
    void makeBar(bool skinned = false)
    {
        m_bar = std::make_unique<CWidgetTrackBar>(&m_events);
        if (skinned)
        {
            m_bar->m_progressImages.loadImage(solid(200, 20, Qt::green), 1, 1);
            m_bar->create(m_parent.get(), CPosition(10, 10, 200, 20), solid(200, 20, Qt::blue),
                          solid(20, 20, Qt::red), 0, 3);
        }
        else
            m_bar->create(m_parent.get(), CPosition(10, 10, 200, 20), 0, 3);
    }
    QSlider* slider() const { return qobject_cast<QSlider*>(m_bar->qObject()); }
    QPoint handleCentre() const
    {
        QStyleOptionSlider option;
        option.initFrom(slider());
        option.orientation = slider()->orientation();
        option.minimum = slider()->minimum();
        option.maximum = slider()->maximum();
        option.sliderPosition = slider()->sliderPosition();
        option.sliderValue = slider()->value();
        option.singleStep = slider()->singleStep();
        option.pageStep = slider()->pageStep();
        option.upsideDown = false;
        option.subControls = QStyle::SC_All;
        return slider()
            ->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider())
            .center();
    }
    void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, slider()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(slider(), &event);
    }

    CTrackRecorder m_events;
    std::unique_ptr<CWidgetTrackBar> m_bar;
};

TEST_F(CTrackBarTest, SettersAreSilentAndADragReportsEachValueThenTheRelease)
{
    makeBar();
    m_bar->setMinimum(0);
    m_bar->setMaximum(10);
    m_bar->setPageStep(3);
    m_bar->setSingleStep(1);
    m_bar->setValue(5);
    m_bar->setValue(0);
    EXPECT_TRUE(m_events.values.empty());
    EXPECT_EQ(m_bar->getValue(), 0);

    const QPoint start = handleCentre();
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    EXPECT_TRUE(m_bar->isSliderDown());
    EXPECT_NE(m_bar->drawState() & 0x8, 0);
    int lastValue = 0;
    for (int x = start.x(); x <= slider()->width(); x += 4)
    {
        mouse(QEvent::MouseMove, QPoint(x, start.y()), Qt::LeftButton);
        lastValue = slider()->value();
    }
    mouse(QEvent::MouseButtonRelease, QPoint(slider()->width(), start.y()), Qt::NoButton);
    EXPECT_EQ(lastValue, 10);
    ASSERT_EQ(m_events.values.size(), 10u);
    for (size_t i = 0; i < m_events.values.size(); ++i)
        EXPECT_EQ(m_events.values[i], static_cast<int>(i) + 1);
    EXPECT_EQ(m_events.releases, 1);
}

TEST_F(CTrackBarTest, AGrooveClickMovesOnePageStep)
{
    makeBar();
    m_bar->setMinimum(0);
    m_bar->setMaximum(100);
    m_bar->setPageStep(10);
    const QPoint far(slider()->width() - 5, handleCentre().y());
    QTest::mouseClick(slider(), Qt::LeftButton, Qt::NoModifier, far);
    EXPECT_EQ(m_bar->getValue(), 10);
    ASSERT_FALSE(m_events.values.empty());
    EXPECT_EQ(m_events.values.back(), 10);
    EXPECT_EQ(slider()->style(), CWidgetTrackBarProxyStyle::instance());
}

TEST_F(CTrackBarTest, HandleStyleSheetsFollowTheThumbCell)
{
    makeBar();
    EXPECT_TRUE(m_bar->makeStyleSheet().isEmpty());

    m_bar->m_thumbImages.loadImage(solid(14, 22, Qt::red), 1, 1);
    m_bar->setTextOffsets(1, 2, 3, 4);
    EXPECT_EQ(
        m_bar->makeStyleSheet(),
        CStringUtf8("QSlider::groove:horizontal { border: 1px solid #808080; } QSlider::handle:horizontal {  "
                    "border: 1px solid #808080;  width: 14px;  margin-left: 1px;  margin-top: 2px;  "
                    "margin-right: 3px;  margin-bottom: 4px; }"));
    m_bar->m_vertical = true;
    EXPECT_EQ(
        m_bar->makeStyleSheet(),
        CStringUtf8("QSlider::groove:vertical { border: 1px solid #808080; } QSlider::handle:vertical { "
                    "border: 1px solid #808080; height: 22px; margin-left: 1px; margin-top: 2px; "
                    "margin-right: 3px; margin-bottom: 4px; }"));
}

TEST_F(CTrackBarTest, SkinnedSliderPaintsGrooveProgressAndThumb)
{
    makeBar(true);
    m_bar->setMinimum(0);
    m_bar->setMaximum(100);
    m_bar->setValue(50);
    const QPoint handle = handleCentre();
    ASSERT_GT(handle.x(), 40);
    ASSERT_LT(handle.x(), 160);
    EXPECT_EQ(scltest::grabbedColor(slider(), 3, 10), QColor(Qt::green));
    EXPECT_EQ(scltest::grabbedColor(slider(), handle.x() + 5, 10), QColor(Qt::red));
    EXPECT_EQ(scltest::grabbedColor(slider(), 196, 10), QColor(Qt::blue));
}

TEST_F(CTrackBarTest, RecreationKeepsRangeStepsAndValue)
{
    CWidgetTrackBar fresh(&m_events);
    fresh.create(m_parent.get(), CPosition(10, 40, 200, 20), 0, 4);
    EXPECT_EQ(fresh.getMaximum(), 99);

    makeBar();
    m_bar->setMinimum(-20);
    m_bar->setMaximum(80);
    m_bar->setSingleStep(2);
    m_bar->setPageStep(15);
    m_bar->setValue(33);
    m_bar->create(m_parent.get(), CPosition(10, 10, 200, 20), 0, 3);
    EXPECT_EQ(m_bar->getMinimum(), -20);
    EXPECT_EQ(m_bar->getMaximum(), 80);
    EXPECT_EQ(m_bar->getSingleStep(), 2);
    EXPECT_EQ(m_bar->getPageStep(), 15);
    EXPECT_EQ(m_bar->getValue(), 33);
    EXPECT_TRUE(m_events.values.empty());
}
