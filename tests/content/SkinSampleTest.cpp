// The client skin's sample form over the built content, offscreen, in
// English and in German: every text comes from the strings (each lookup is
// recorded and must find its key), no button is left with the placeholder
// of a missing image, and the pixels show the drawn state rows, the language
// variants of an element and of an image file, and the installed font. The
// drawn images themselves come out byte for byte the same on every run.

#include "client_cpp/gui/GuiTestSupport.h"

#include "gui/base/FilePaths.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinLSImpl.h"
#include "gui/base/SkinsManager.h"
#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/ui/Button.h"
#include "scl/ui/Edit.h"
#include "scl/ui/HyperLink.h"
#include "scl/ui/Static.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <QAbstractButton>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::gui;
using namespace Zavez::scl;

const char* const kSampleContent = ZAVEZ_CONTENT_DIR;

class CSampleEvents : public IButtonEvents, public ICheckBoxEvents, public IHyperLinkEvents, public IEditEvents
{
public:
    void buttonClicked(IButton*) override {}
    void checkBoxClicked(ICheckBox*) override {}
};

// The colours the generator draws, as the skin tests probe them.
const QColor kButtonNormal(0x2e, 0x6d, 0xb4);
const QColor kButtonDisabled(0x9a, 0xa0, 0xa8);
const QColor kBoxFill(0xfa, 0xfa, 0xfa);
const QColor kBadgeEnglish(0x2e, 0x6d, 0xb4);
const QColor kBadgeGerman(0xd4, 0xa0, 0x17);

bool near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor pixelOf(QWidget* widget, int x, int y)
{
    const QPixmap pixmap = widget->grab();
    const double ratio = pixmap.devicePixelRatio();
    return pixmap.toImage().pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

QWidget* widgetOf(IWindow& window)
{
    return qobject_cast<QWidget*>(window.qObject());
}

// The sample form: a top-level widget of the skin's original size with the
// skin's background, and one control of each basic kind loaded through the
// client skins manager, its texts looked up through the skin's strings.
class CSampleForm
{
public:
    explicit CSampleForm(CSkinsManagerBase& manager) : m_manager(manager), m_strings(&manager)
    {
        CResLoader& loader = manager.resLoader();
        const CStringUtf8 root("/skin-sample");
        const hol::base::xml::CXmlElem size = loader.getNode(root + "/original-size");
        m_widget = std::make_unique<QWidget>();
        m_widget->resize(size.attribute("w").toInt(), size.attribute("h").toInt());
        CImage background;
        if (loader.loadImage(root, background))
        {
            QPalette palette = m_widget->palette();
            palette.setBrush(QPalette::Window, background.pixmap());
            m_widget->setPalette(palette);
            m_widget->setAutoFillBackground(true);
        }
        m_widget->setWindowTitle(toQString(text("dlg.skin-sample.caption")));
        m_widget->show();
        m_parent = std::make_unique<CWidgetWindow>(m_widget.get(), false);

        caption.reset(IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
        loader.loadStaticControl(m_parent.get(), -1, root + "/st-caption", 0, text("dlg.skin-sample.caption"),
                                 caption.get());
        top.reset(IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
        loader.loadStaticControl(m_parent.get(), -1, root + "/st_top", 0, "", top.get());
        frame.reset(IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
        loader.loadStaticControl(m_parent.get(), -1, root + "/st_frame", 0, "", frame.get());
        label.reset(IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
        loader.loadStaticControl(m_parent.get(), -1, root + "/st_label", 0, text("dlg.skin-sample.label"),
                                 label.get());
        badge.reset(IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
        loader.loadStaticControl(m_parent.get(), -1, root + "/st_badge", 0, "", badge.get());
        edit.reset(IEdit::createInstance(WindowingSubsystem::wsWidgets, &m_events, false));
        loader.loadEditControl(m_parent.get(), 1, root + "/ed_name", 0, text("dlg.skin-sample.edit"), edit.get());
        check.reset(ICheckBox::createInstance(WindowingSubsystem::wsWidgets, &m_events));
        loader.loadCheckBoxControl(m_parent.get(), 2, root + "/chk_remember", 0, text("dlg.skin-sample.check"),
                                   check.get());
        link.reset(IHyperLink::createInstance(WindowingSubsystem::wsWidgets, &m_events));
        loader.loadHyperLinkControl(m_parent.get(), 3, root + "/hl_forgot", 0, text("dlg.skin-sample.link"),
                                    link.get());
        button.reset(IButton::createInstance(WindowingSubsystem::wsWidgets, &m_events, false, false));
        loader.loadButtonControl(m_parent.get(), 4, root + "/btn_ok", 3, text("dlg.skin-sample.btn-ok"),
                                 button.get());
    }
    ~CSampleForm()
    {
        button.reset();
        link.reset();
        check.reset();
        edit.reset();
        badge.reset();
        label.reset();
        frame.reset();
        top.reset();
        caption.reset();
        m_parent.reset();
        m_widget.reset();
    }

    QWidget* widget() const { return m_widget.get(); }
    // Keys whose lookup fell back to the key itself.
    const std::vector<std::string>& missingKeys() const { return m_missing; }

    std::unique_ptr<IStatic> caption, top, frame, label, badge;
    std::unique_ptr<IEdit> edit;
    std::unique_ptr<ICheckBox> check;
    std::unique_ptr<IHyperLink> link;
    std::unique_ptr<IButton> button;

private:
    CStringUtf8 text(const char* key)
    {
        if (!m_strings.hasString(key))
            m_missing.emplace_back(key);
        return m_strings.getString(key);
    }

    CSkinsManagerBase& m_manager;
    CSkinLSImpl m_strings;
    CSampleEvents m_events;
    std::vector<std::string> m_missing;
    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<CWidgetWindow> m_parent;
};

class SkinSample : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearDirExistsCache();
        CNLSDictionary& global = CNLSDictionary::instance();
        hol::base::system::CMutexLocker lock(global.mutex());
        global.bundle().loadFromFile(CStringUtf8(kSampleContent) + "/strings.txt");
    }
    void TearDown() override
    {
        setLanguage("");
        clearDirExistsCache();
    }

    // The language tag of the process and of the client skin's strings, as
    // the application core sets them; then the skin is activated again.
    void setLanguage(const char* tag)
    {
        CNLSDictionary::instance().setPrefix(tag);
        CClientSkinsManager& manager = CClientSkinsManager::Instance();
        manager.skinStrings().setPrefix(tag);
        manager.SetSkinPath(CStringUtf8(kSampleContent) + "/skins/client/base");
        clearDirExistsCache();
    }

    guitest::CGlobalStrings m_globalStrings;
};

TEST_F(SkinSample, OpensInEnglishAndGermanWithTranslatedTextsAndDrawnStates)
{
    const struct
    {
        const char* tag;
        const char* buttonText;
        const char* checkText;
        int buttonWidth;
        QColor badge;
    } cases[] = {
        {"", "Apply", "Remember me", 96, kBadgeEnglish},
        {"de", "\xC3\x9C"
               "bernehmen",
         "Angemeldet bleiben", 132, kBadgeGerman},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string("language '") + c.tag + "'");
        setLanguage(c.tag);
        CSampleForm form(CClientSkinsManager::Instance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
        EXPECT_TRUE(form.missingKeys().empty()) << form.missingKeys().front();

        QWidget* button = widgetOf(WIN(*form.button));
        ASSERT_NE(button, nullptr);
        const std::string buttonText = WIN(*form.button).getText().c_str();
        EXPECT_EQ(buttonText, c.buttonText);
        EXPECT_NE(buttonText.rfind("..", 0), 0u) << "the placeholder of a button without images";
        EXPECT_EQ(form.button->m_images.rows(), 4);
        // The tagged element "btn_ok.de" is wider for the longer text.
        EXPECT_EQ(button->width(), c.buttonWidth);
        EXPECT_EQ(std::string(WIN(*form.check).getText().c_str()), c.checkText);

        // Row 0 normal, row 3 disabled: probed inside the plate, left of the
        // centred text.
        EXPECT_TRUE(near(pixelOf(button, 6, 14), kButtonNormal)) << pixelOf(button, 6, 14).name().toStdString();
        WIN(*form.button).setEnabled(false);
        EXPECT_TRUE(near(pixelOf(button, 6, 14), kButtonDisabled))
            << pixelOf(button, 6, 14).name().toStdString();
        WIN(*form.button).setEnabled(true);

        // The check box: its mark shows in the checked row only.
        QWidget* check = widgetOf(WIN(*form.check));
        EXPECT_EQ(form.check->m_images.rows(), 2);
        EXPECT_TRUE(near(pixelOf(check, 7, 12), kBoxFill));
        qobject_cast<QAbstractButton*>(check)->setChecked(true);
        EXPECT_FALSE(near(pixelOf(check, 7, 12), kBoxFill));

        // badge.de.png stands in for badge.png in German.
        QWidget* badge = widgetOf(WIN(*form.badge));
        EXPECT_EQ(badge->size(), QSize(48, 16));
        EXPECT_TRUE(near(pixelOf(badge, 24, 8), c.badge)) << pixelOf(badge, 24, 8).name().toStdString();

        // The skin's face is installed (fonts-liberation2).
        EXPECT_EQ(QFontInfo(widgetOf(WIN(*form.label))->font()).family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(widgetOf(WIN(*form.edit))->geometry(), QRect(24, 78, 200, 24));

        if (const char* grabs = std::getenv("ZAVEZ_GRAB_DIR"))
            form.widget()->grab().save(QDir(QString::fromLocal8Bit(grabs))
                                           .filePath(QStringLiteral("skin-sample%1.png")
                                                         .arg(*c.tag != 0 ? QString(".") + c.tag : QString())));
    }
}

// Runs the generator into a fresh folder: its files by relative name.
std::map<QString, QByteArray> generatedImages(const QString& folder)
{
    QProcess generator;
    generator.start(QStringLiteral(ZAVEZ_CONTENT_IMAGES), {folder});
    EXPECT_TRUE(generator.waitForFinished(60000));
    EXPECT_EQ(generator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    std::map<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
    {
        const QString path = walk.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        files[QDir(folder).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

TEST(SkinImages, TheGeneratorWritesTheSameBytesOnEveryRunAndNoImageIsCommitted)
{
    QTemporaryDir first;
    QTemporaryDir second;
    const std::map<QString, QByteArray> one = generatedImages(first.path());
    const std::map<QString, QByteArray> two = generatedImages(second.path());
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(one, two);
    // The build's content holds the same images.
    for (const auto& [name, bytes] : one)
    {
        QFile built(QDir(QString::fromUtf8(kSampleContent)).filePath(name));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(built.readAll(), bytes) << name.toStdString();
    }
    // Images are drawn at build time, never kept under content/.
    QDirIterator sources(QStringLiteral(ZAVEZ_SOURCE_DIR "/content"), QStringList{"*.png", "*.jpg", "*.gif"},
                         QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(sources.hasNext()) << sources.next().toStdString();
}

} // namespace
