// A dialog's skin applied again (ReloadSkin, as after a locale or skin
// change): a form over the dialog base with 300 controls from its res.xml,
// 150 buttons with a three-row strip and 150 statics with an image, against
// building the same 300 widgets and the background with their pixmaps by
// hand (read from the same files, placed, texts set) in the same run.
// Limits: within 3 times the hand-built side, and under 50 ms per reload.

#include "support/BenchSupport.h"

#include "cdm/ClientDataModel.h"
#include "clientcore/NotificationPump.h"
#include "gui/base/FilePaths.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "gui/ui/ZavezDialogImpl.h"
#include "scl/base/QtText.h"
#include "scl/ui/Button.h"
#include "scl/ui/Static.h"
#include "scl/ui/widgets/WidgetForm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;

constexpr int kButtons = 150;
constexpr int kStatics = 150;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 20;

class CNoClicks : public Zavez::scl::IButtonEvents
{
public:
    void buttonClicked(Zavez::scl::IButton*) override {}
};

// The button's place on a grid of 15 columns; statics below the buttons.
QRect buttonRect(int i)
{
    return QRect(10 + (i % 15) * 64, 10 + (i / 15) * 24, kButtonWidth, kButtonHeight);
}
QRect staticRect(int i)
{
    return QRect(10 + (i % 15) * 64, 270 + (i / 15) * 24, kButtonWidth, kButtonHeight);
}

std::string resXml()
{
    std::string xml = "<res><bench><original-size w=\"1000\" h=\"520\"/>"
                      "<img w=\"1000\" h=\"520\" color=\"#203040\"/>";
    for (int i = 0; i < kButtons; ++i)
    {
        const QRect r = buttonRect(i);
        xml += "<b" + std::to_string(i) + "><pos x=\"" + std::to_string(r.x()) + "\" y=\"" +
               std::to_string(r.y()) + "\" w=\"" + std::to_string(r.width()) + "\" h=\"" +
               std::to_string(r.height()) +
               "\"/><img src=\"btn.png\" hasHot=\"false\" hasDisabled=\"true\"/><font size=\"9\"/></b" +
               std::to_string(i) + ">";
    }
    for (int i = 0; i < kStatics; ++i)
    {
        const QRect r = staticRect(i);
        xml += "<s" + std::to_string(i) + "><pos x=\"" + std::to_string(r.x()) + "\" y=\"" +
               std::to_string(r.y()) + "\" w=\"" + std::to_string(r.width()) + "\" h=\"" +
               std::to_string(r.height()) + "\"/><img src=\"st.png\"/><font size=\"9\"/></s" +
               std::to_string(i) + ">";
    }
    return xml + "</bench></res>";
}

class CBenchDialog final : public Zavez::gui::CZavezDialogImpl<Zavez::scl::CWidgetForm>
{
public:
    CBenchDialog(Zavez::cdm::CClientDataModel* model, Zavez::cc::CNotificationPump* pump,
                 Zavez::gui::CResLoader& loader)
        : CZavezDialogImpl(model, pump, nullptr, false), m_loader(loader)
    {
        setDeleteOnClose(false);
        for (int i = 0; i < kButtons; ++i)
            m_buttons.emplace_back(
                Zavez::scl::IButton::createInstance(Zavez::scl::WindowingSubsystem::wsWidgets, &m_clicks, false, false));
        for (int i = 0; i < kStatics; ++i)
            m_statics.emplace_back(
                Zavez::scl::IStatic::createInstance(Zavez::scl::WindowingSubsystem::wsWidgets, nullptr));
    }
    ~CBenchDialog() override
    {
        if (isWindow())
            destroyWindow();
    }

    Zavez::gui::CResLoader& resLoader() const override { return m_loader; }
    CStringUtf8 skinPath() const override { return "/bench"; }
    CStringUtf8 dialogName() const override { return "bench"; }
    void LoadSkin() override
    {
        CZavezDialogImpl::LoadSkin();
        for (int i = 0; i < kButtons; ++i)
            m_loader.loadButton(this, 100 + i, "/bench/b" + CStringUtf8::fromInt32(i), 0x0B, "Seat", m_buttons[i]);
        for (int i = 0; i < kStatics; ++i)
            m_loader.loadStatic(this, -1, "/bench/s" + CStringUtf8::fromInt32(i), 0, "Label", m_statics[i]);
    }

private:
    Zavez::gui::CResLoader& m_loader;
    CNoClicks m_clicks;
    std::vector<std::unique_ptr<Zavez::scl::IButton>> m_buttons;
    std::vector<std::unique_ptr<Zavez::scl::IStatic>> m_statics;
};

struct SBench
{
    QTemporaryDir folder;
    Zavez::gui::CResFSDataProvider provider;
    Zavez::gui::CResLoader loader{&provider, nullptr};
    Zavez::cdm::CClientDataModel model{CStringUtf8(), CStringUtf8()};
    Zavez::cc::CNotificationPump pump{&model, false};
    std::unique_ptr<CBenchDialog> dialog;

    SBench()
    {
        QImage strip(kButtonWidth, 3 * kButtonHeight, QImage::Format_ARGB32);
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                strip.setPixel(x, y, y < kButtonHeight ? qRgb(200, 120, 20) : qRgb(120, 120, 120));
        strip.save(folder.filePath("btn.png"), "PNG");
        QImage label(kButtonWidth, kButtonHeight, QImage::Format_ARGB32);
        label.fill(qRgb(40, 80, 160));
        label.save(folder.filePath("st.png"), "PNG");
        Zavez::gui::clearDirExistsCache();
        provider.setRootDir(Zavez::scl::fromQString(folder.path()));
        loader.loadText(resXml().c_str());
        dialog = std::make_unique<CBenchDialog>(&model, &pump, loader);
        dialog->createTopLevelForm(nullptr);
        dialog->setWindowVisible(true);
        QApplication::processEvents();
    }
    ~SBench()
    {
        dialog.reset();
        model.setExternalWorker(nullptr);
    }
};

SBench* s_bench = nullptr;

void BM_DialogReload_ReloadSkin(benchmark::State& state)
{
    for (auto _ : state)
        s_bench->dialog->ReloadSkin(true);
    QApplication::processEvents();
}
BENCHMARK(BM_DialogReload_ReloadSkin)->Unit(benchmark::kMillisecond);

// The same widgets made directly: the background drawn in its colour, the
// pixmaps read from the files and cut, the widgets placed under a shown
// window, their texts set.
void BM_DialogReload_ByHand(benchmark::State& state)
{
    QWidget window;
    window.resize(1000, 520);
    window.show();
    const QString buttonFile = s_bench->folder.filePath("btn.png");
    const QString staticFile = s_bench->folder.filePath("st.png");
    for (auto _ : state)
    {
        auto* content = new QWidget(&window);
        content->resize(1000, 520);
        QImage backgroundImage(1000, 520, QImage::Format_ARGB32);
        backgroundImage.fill(qRgb(0x20, 0x30, 0x40));
        auto* background = new QLabel(content);
        background->setPixmap(QPixmap::fromImage(backgroundImage));
        background->setGeometry(0, 0, 1000, 520);
        background->show();
        for (int i = 0; i < kButtons; ++i)
        {
            const QImage strip(buttonFile);
            auto* button = new QPushButton(QStringLiteral("Seat"), content);
            button->setIcon(QPixmap::fromImage(strip.copy(0, 0, kButtonWidth, kButtonHeight)));
            button->setGeometry(buttonRect(i));
            button->show();
        }
        for (int i = 0; i < kStatics; ++i)
        {
            auto* label = new QLabel(content);
            label->setPixmap(QPixmap::fromImage(QImage(staticFile)));
            label->setText(QStringLiteral("Label"));
            label->setGeometry(staticRect(i));
            label->show();
        }
        content->show();
        delete content;
    }
    QApplication::processEvents();
}
BENCHMARK(BM_DialogReload_ByHand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "dialog_reload_bench";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    SBench bench;
    s_bench = &bench;
    return bench::runComparison(
        argc, argv, [] {},
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("a 300-control dialog, ReloadSkin against building its widgets by hand",
                         "BM_DialogReload_ReloadSkin", "BM_DialogReload_ByHand");
            const auto* ours = r.find("BM_DialogReload_ReloadSkin");
            const auto* theirs = r.find("BM_DialogReload_ByHand");
            if (ours != nullptr && theirs != nullptr)
                std::printf("ReloadSkin: %.3f ms per reload on the wall (limit 50 ms): %s; %.2fx the hand-built "
                            "side (limit 3x): %s\n",
                            ours->wallSeconds * 1000.0, ours->wallSeconds <= 0.050 ? "within" : "OVER",
                            ours->wallSeconds / theirs->wallSeconds,
                            ours->wallSeconds <= 3 * theirs->wallSeconds ? "within" : "OVER");
        });
}
