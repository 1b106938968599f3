// A chat view filling up: 10,000 chat lines appended to a rich edit through
// appendTextWithImageNames with 100 named images registered (two codes shown
// as images in every line), against QTextBrowser::append of the same lines
// as plain text. Each round starts from an empty view of the same size,
// shown offscreen, and ends when the view has laid the lines out.
// Limit: within 3x of the plain browser (ratio >= 0.33).
#include "scl/base/QtText.h"
#include "scl/ui/widgets/WidgetRichEdit.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPixmap>
#include <QTextBrowser>
#include <QWidget>

#include <memory>
#include <vector>

namespace
{

constexpr int kLines = 10000;
constexpr int kImages = 100;

hol::base::CStringUtf8 code(int i)
{
    return hol::base::CStringUtf8(":e%1:").arg(i);
}

// Lines as a table chat shows them: a player, a message and two codes.
std::vector<hol::base::CStringUtf8>& lines()
{
    static std::vector<hol::base::CStringUtf8> all = []
    {
        std::vector<hol::base::CStringUtf8> made;
        for (int i = 0; i < kLines; ++i)
            made.push_back(hol::base::CStringUtf8("Player%1: nice hand %2 see you at table %3 %4")
                               .arg(i % 37, code(i % kImages), i % 211, code(i * 7 % kImages)));
        return made;
    }();
    return all;
}

Zavez::scl::CFont chatFont()
{
    Zavez::scl::CFont font;
    font.setFace("DejaVu Sans");
    font.setPointSize(9);
    return font;
}

// Waits until the document is laid out to its end.
void finishLayout(QTextBrowser* browser)
{
    browser->document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
}

void BM_Append_QTextBrowser(benchmark::State& state)
{
    std::vector<QString> plain;
    for (const auto& line : lines())
        plain.push_back(Zavez::scl::toQString(line));
    for (auto _ : state)
    {
        QWidget panel;
        panel.resize(420, 320);
        auto* browser = new QTextBrowser(&panel);
        browser->setGeometry(10, 10, 400, 300);
        panel.show();
        QCoreApplication::processEvents();
        for (const QString& line : plain)
            browser->append(line);
        finishLayout(browser);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLines);
}
BENCHMARK(BM_Append_QTextBrowser)->Unit(benchmark::kMillisecond);

class CNoEvents : public Zavez::scl::IRichEditEvents
{
};

void BM_Append_CWidgetRichEdit(benchmark::State& state)
{
    CNoEvents events;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::yellow);
    Zavez::scl::CImage image;
    image.setPixmap(pixmap);
    // Each line after the first starts a paragraph, as append does.
    std::vector<hol::base::CStringUtf8> own;
    for (const auto& line : lines())
        own.push_back(own.empty() ? line : hol::base::CStringUtf8("\n") + line);
    for (auto _ : state)
    {
        QWidget panel;
        panel.resize(420, 320);
        Zavez::scl::CWidgetWindow window(&panel, false);
        Zavez::scl::CWidgetRichEdit chat(&events);
        Zavez::scl::CPosition place(10, 10, 400, 300);
        place.widthGiven = place.heightGiven = true;
        chat.create(&window, place, "", chatFont(), 0, 1);
        chat.setReadOnly(true);
        for (int i = 0; i < kImages; ++i)
            chat.addImage(code(i), image);
        panel.show();
        QCoreApplication::processEvents();
        for (const auto& line : own)
            chat.appendTextWithImageNames(line);
        finishLayout(static_cast<QTextBrowser*>(chat.qObject()));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLines);
}
BENCHMARK(BM_Append_CWidgetRichEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "rich_edit_bench";
    static char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    return bench::runComparison(
        argc, argv, [] {},
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("10,000 chat lines with 100 named images (limit >= 0.33)",
                         "BM_Append_CWidgetRichEdit", "BM_Append_QTextBrowser");
        });
}
