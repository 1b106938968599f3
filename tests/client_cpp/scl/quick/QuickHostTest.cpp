// The QML control host: types registered and documents compiled once per
// host class on the shared engine, failures logged and retried, texts and
// images pushed to real QML items.

#include "QuickFixtures.h"

#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickButton.h"
#include "scl/private/Quick/QtQuickCheckBox.h"
#include "scl/private/Quick/QtQuickComboBox.h"
#include "scl/private/Quick/QtQuickDateTimePicker.h"
#include "scl/private/Quick/QtQuickControl.h"
#include "scl/private/Quick/QtQuickEdit.h"
#include "scl/private/Quick/QtQuickImageProvider.h"
#include "scl/private/Quick/QtQuickLabel.h"
#include "scl/private/Quick/QtQuickProgressBar.h"

#include "scl/private/Quick/QtQuickRichEdit.h"
#include "scl/private/Quick/QtQuickSlider.h"
#include "scl/private/Quick/QtQuickSwipeView.h"
#include "scl/ui/quick/QuickWindow.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace Zavez::scl::test
{

// A host class whose name QML refuses as a type name (lower-case first
// letter): its registration fails every time.
class badlyNamedHost : public QtQuickTestHost
{
    Q_OBJECT

public:
    explicit badlyNamedHost(IControl* control) : QtQuickTestHost(control) {}
};

namespace
{

class QuickHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = std::make_unique<CQuickWindow>(new QQuickWindow(), true);
        CQmlMessages::clear();
    }

    QObject* parentObject() const { return m_window->qObject(); }

    std::unique_ptr<CQuickWindow> m_window;
    CQuickTestControl m_control;
    CQuickTestControl m_secondControl;
};

TEST_F(QuickHostTest, OneRegistrationAndOneDocumentPerHostClass)
{
    QtQuickTestHost first(&m_control);
    ASSERT_TRUE(first.createItem(parentObject()));
    const QQmlComponent* const compiled = QtQuickControl::component(QStringLiteral("QtQuickTestHost"));
    ASSERT_NE(nullptr, compiled);

    QtQuickTestHost second(&m_secondControl);
    ASSERT_TRUE(second.createItem(parentObject()));
    EXPECT_EQ(compiled, QtQuickControl::component(QStringLiteral("QtQuickTestHost")));
    EXPECT_EQ(1, QtQuickControl::registeredTypes().count(QStringLiteral("QtQuickTestHost")));

    // Each item in a context of its own, in which its host is "sclControl".
    EXPECT_NE(first.context(), second.context());
    EXPECT_EQ(&first,
              QQmlEngine::contextForObject(first.item())->contextProperty("sclControl").value<QObject*>());
    EXPECT_EQ(&second,
              QQmlEngine::contextForObject(second.item())->contextProperty("sclControl").value<QObject*>());
    // Clipped, under the window's content item, at its QML defaults.
    EXPECT_TRUE(first.item()->clip());
    EXPECT_EQ(m_window->contentItem(), first.item()->parentItem());
    EXPECT_TRUE(CQmlMessages::warnings().isEmpty()) << CQmlMessages::warnings().join('\n').toStdString();
}

TEST_F(QuickHostTest, ASecondItemReplacesTheFirstAndKeepsTheProvider)
{
    QtQuickTestHost host(&m_control);
    ASSERT_TRUE(host.createItem(parentObject()));
    QPointer<QQuickItem> oldItem(host.item());
    QtQuickImageProvider* const provider = host.provider();
    ASSERT_TRUE(host.createItem(parentObject()));
    EXPECT_TRUE(oldItem.isNull());
    EXPECT_EQ(provider, host.provider());
    // An item parent takes the new item directly.
    auto* holder = new QQuickItem(m_window->contentItem());
    ASSERT_TRUE(host.createItem(holder));
    EXPECT_EQ(holder, host.item()->parentItem());
}

TEST_F(QuickHostTest, DeletingTheHostRemovesItsItemAndProvider)
{
    auto host = std::make_unique<QtQuickTestHost>(&m_control);
    ASSERT_TRUE(host->createItem(parentObject()));
    QPointer<QQuickItem> item(host->item());
    const QString providerId = host->provider()->providerId();
    ASSERT_NE(nullptr, QtQuickControl::engine()->imageProvider(providerId));
    host.reset();
    EXPECT_TRUE(item.isNull());
    EXPECT_EQ(nullptr, QtQuickControl::engine()->imageProvider(providerId));
}

TEST_F(QuickHostTest, AMissingDocumentIsLoggedAndTriedAgain)
{
    QtQuickMissingHost host(&m_control);
    EXPECT_FALSE(host.createItem(parentObject()));
    EXPECT_EQ(nullptr, host.item());
    ASSERT_EQ(1, CQmlMessages::debugMessages().size());
    EXPECT_TRUE(CQmlMessages::debugMessages().first().startsWith("QtQuickMissingHost::createItem failed: "))
        << CQmlMessages::debugMessages().first().toStdString();
    EXPECT_EQ(nullptr, QtQuickControl::component(QStringLiteral("QtQuickMissingHost")));

    // Nothing is remembered: the next call compiles again and fails again.
    EXPECT_FALSE(host.createItem(parentObject()));
    EXPECT_EQ(2, CQmlMessages::debugMessages().size());
    EXPECT_EQ(nullptr, host.item());
}

TEST_F(QuickHostTest, AFailedRegistrationIsLoggedAndTriedAgain)
{
    badlyNamedHost host(&m_control);
    EXPECT_FALSE(host.createItem(parentObject()));
    const QStringList messages = CQmlMessages::debugMessages();
    ASSERT_EQ(2, messages.size()) << messages.join('\n').toStdString();
    EXPECT_EQ(QStringLiteral("Error registering Quick Control badlyNamedHost"), messages[0]);
    EXPECT_TRUE(messages[1].startsWith("badlyNamedHost::createItem failed: "));
    EXPECT_FALSE(QtQuickControl::registeredTypes().contains(QStringLiteral("badlyNamedHost")));
    // The host still got its context.
    EXPECT_NE(nullptr, host.context());

    CQmlMessages::clear();
    EXPECT_FALSE(host.createItem(parentObject()));
    EXPECT_TRUE(CQmlMessages::debugMessages().first().startsWith("Error registering Quick Control"));
}

class QuickItemTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QQmlComponent component(QtQuickControl::engine());
        component.setData("import QtQuick 2.12\nText { width: 60; height: 20 }", QUrl());
        m_text.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(nullptr, m_text);
    }

    QString text() const { return m_text->property("text").toString(); }
    // "Wrap" shares its value with another key: compare values.
    int wrapMode() const { return m_text->property("wrapMode").toInt(); }
    int wrapValue(const char* key) const
    {
        const QMetaObject* meta = m_text->metaObject();
        return meta->enumerator(meta->indexOfEnumerator("WrapMode")).keyToValue(key);
    }

    std::unique_ptr<QQuickItem> m_text;
};

TEST_F(QuickItemTextTest, ControlTextsBecomeQmlTexts)
{
    CFont font;
    font.setFace("Liberation Sans");
    const QString longText = QStringLiteral("A caption much wider than sixty pixels");
    const struct
    {
        const char* name;
        QString input;
        bool withFont;
        QString text;
        const char* wrap;
    } cases[] = {
        {"doubled ampersand", "Tom && Jerry", false, "Tom & Jerry", "NoWrap"},
        {"mnemonic ampersand", "&File", false, "&File", "NoWrap"},
        {"two lines, trailing break", "one\ntwo\n", false, "one\ntwo", "Wrap"},
        {"one line, trailing break", "one\n", false, "one", "NoWrap"},
        {"markup on two lines", "<b>one</b>\ntwo", false, "<b>one</b><br>two", "Wrap"},
        {"markup with a trailing break", "<i>x</i>\ny\n", false, "<i>x</i><br>y", "Wrap"},
        {"long text without a font", longText, false, longText, "NoWrap"},
        {"long markup with a font", "<b>" + longText + "</b>", true, "<b>" + longText + "</b>", "NoWrap"},
        {"long lines with a font", longText + "\n" + longText, true, longText + "\n" + longText, "Wrap"},
    };
    for (const auto& c : cases)
    {
        QtQuickControl::setItemText(m_text.get(), fromQString(c.input), c.withFont ? &font : nullptr);
        EXPECT_EQ(c.text, text()) << c.name;
        EXPECT_EQ(wrapValue(c.wrap), wrapMode()) << c.name;
    }

    // Elided at the right, to the item's width, only with a font.
    QtQuickControl::setItemText(m_text.get(), fromQString(longText), &font);
    EXPECT_TRUE(text().endsWith(QChar(0x2026))) << text().toStdString();
    EXPECT_LE(QFontMetrics(font.qfont()).horizontalAdvance(text()), 60);

    // An empty text leaves the wrap mode alone.
    QtQuickControl::setItemText(m_text.get(), "a\nb", nullptr);
    QtQuickControl::setItemText(m_text.get(), "", nullptr);
    EXPECT_EQ(QString(), text());
    EXPECT_EQ(wrapValue("Wrap"), wrapMode());
    QtQuickControl::setItemText(nullptr, "ignored", nullptr);
}

TEST_F(QuickItemTextTest, EnumPropertiesByName)
{
    EXPECT_TRUE(QtQuickControl::setEnumProperty(m_text.get(), "elide", "TextElideMode", "ElideMiddle"));
    EXPECT_EQ(Qt::ElideMiddle, m_text->property("elide").toInt());
    EXPECT_FALSE(QtQuickControl::setEnumProperty(m_text.get(), "elide", "TextElideMode", "ElideNowhere"));
    EXPECT_FALSE(QtQuickControl::setEnumProperty(m_text.get(), "elide", "NoSuchEnum", "ElideLeft"));
    EXPECT_FALSE(QtQuickControl::setEnumProperty(nullptr, "elide", "TextElideMode", "ElideLeft"));
    EXPECT_EQ(Qt::ElideMiddle, m_text->property("elide").toInt());
}

TEST_F(QuickHostTest, ImagesAreStoredAndFetchedOnlyWhenTheyChange)
{
    QtQuickTestHost host(&m_control);
    ASSERT_TRUE(host.createItem(parentObject()));
    QQuickItem* const image = host.imageItem();
    ASSERT_NE(nullptr, image);
    QSignalSpy sourceChanges(image, SIGNAL(sourceChanged(QUrl)));
    const QtQuickImageProvider* const provider = host.provider();

    const CImage red = filledImage(8, 8, 0xFF0000FF);
    host.setImageSource(image, red, "bg");
    const QUrl url(QStringLiteral("image://%1/bg").arg(provider->providerId()));
    EXPECT_EQ(url, image->property("source").toUrl());
    EXPECT_EQ(1, provider->fetchCount());
    const int changes = sourceChanges.count();

    host.setImageSource(image, red, "bg");
    EXPECT_EQ(changes, sourceChanges.count());
    EXPECT_EQ(1, provider->fetchCount());

    host.setImageSource(image, CImage(), "bg");
    EXPECT_EQ(QUrl(), image->property("source").toUrl());
    EXPECT_FALSE(image->property("pixmapKey").isValid());

    host.setImageSource(image, red, "bg");
    EXPECT_EQ(url, image->property("source").toUrl());
    EXPECT_EQ(2, provider->fetchCount());
    EXPECT_EQ(1, image->property("status").toInt()); // Image.Ready

    // Another image under the same id is served although the URL is the same.
    host.setImageSource(image, filledImage(5, 5, 0xFF00FF00), "bg");
    EXPECT_EQ(3, provider->fetchCount());
    EXPECT_EQ(QSize(5, 5), image->property("sourceSize").toSize());
    host.setImageSource(nullptr, red, "bg");
}

TEST_F(QuickHostTest, BackgroundItems)
{
    QtQuickTestHost host(&m_control);
    EXPECT_EQ(nullptr, host.backgroundItem());
    ASSERT_TRUE(host.createItem(parentObject()));
    // The test type has no "background".
    EXPECT_EQ(nullptr, host.backgroundItem());

    QQmlComponent component(QtQuickControl::engine());
    component.setData("import QtQuick 2.12\nimport QtQuick.Controls 2.12\n"
                      "Control { background: Item { objectName: \"bg\" } }",
                      QUrl());
    std::unique_ptr<QObject> control(component.create());
    ASSERT_NE(nullptr, control) << component.errorString().toStdString();
    QQuickItem* const background = host.backgroundItem(control.get());
    ASSERT_NE(nullptr, background);
    EXPECT_EQ(QStringLiteral("bg"), background->objectName());
    control->setProperty("background", QVariant::fromValue<QQuickItem*>(nullptr));
    EXPECT_EQ(nullptr, host.backgroundItem(control.get()));
}

// Every QML type of the module loads on the shared engine without a
// warning. Each control kind adds its host here.
TEST_F(QuickHostTest, ModuleTypesLoadCleanly)
{
    const struct
    {
        const char* type;
        std::function<std::unique_ptr<QtQuickControl>(IControl*)> make;
    } types[] = {
        {"QtQuickTestHost", [](IControl* c) { return std::make_unique<QtQuickTestHost>(c); }},
        {"QtQuickLabel", [](IControl* c) { return std::make_unique<QtQuickLabel>(c); }},
        {"QtQuickButton", [](IControl* c) { return std::make_unique<QtQuickButton>(c); }},
        {"QtQuickProgressBar", [](IControl* c) { return std::make_unique<QtQuickProgressBar>(c); }},
        {"QtQuickCheckBox", [](IControl* c) { return std::make_unique<QtQuickCheckBox>(c); }},
        {"QtQuickRadioButton", [](IControl* c) { return std::make_unique<QtQuickRadioButton>(c, false); }},
        {"QtQuickSlider", [](IControl* c) { return std::make_unique<QtQuickSlider>(c); }},
        {"QtQuickEdit", [](IControl* c) { return std::make_unique<QtQuickEdit>(c); }},
        {"QtQuickRichEdit", [](IControl* c) { return std::make_unique<QtQuickRichEdit>(c); }},
        {"QtQuickComboBox", [](IControl* c) { return std::make_unique<QtQuickComboBox>(c); }},
        {"QtQuickDateTimePicker", [](IControl* c) { return std::make_unique<QtQuickDateTimePicker>(c); }},
        {"QtQuickSwipeView", [](IControl* c) { return std::make_unique<QtQuickSwipeView>(c); }},
    };
    for (const auto& t : types)
    {
        CQmlMessages::clear();
        const std::unique_ptr<QtQuickControl> host = t.make(&m_control);
        EXPECT_TRUE(host->createItem(parentObject())) << t.type;
        EXPECT_NE(nullptr, host->item()) << t.type;
        EXPECT_TRUE(CQmlMessages::warnings().isEmpty())
            << t.type << ": " << CQmlMessages::warnings().join('\n').toStdString();
        EXPECT_TRUE(CQmlMessages::debugMessages().isEmpty()) << t.type;
    }
    // The module's shared parts load through the module's folder.
    CQmlMessages::clear();
    QQmlComponent component(QtQuickControl::engine());
    component.setData("import QtQuick 2.12\nimport \"qrc:/private/Quick/Qml\"\nSclImage {}", QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_NE(nullptr, image) << component.errorString().toStdString();
    EXPECT_FALSE(image->property("cache").toBool());
    EXPECT_TRUE(CQmlMessages::warnings().isEmpty()) << CQmlMessages::warnings().join('\n').toStdString();
}

} // namespace
} // namespace Zavez::scl::test

#include "QuickHostTest.moc"
