// A chat view filling up: 10,000 chat lines appended to a rich edit through
// appendTextWithImageNames with 100 named images registered (two codes shown
// as images in every line), against QTextBrowser::append of the same lines
// as plain text. Each round starts from an empty view of the same size,
// shown offscreen, and ends when the view has laid the lines out.
// Limit: within 3x of the plain browser (ratio >= 0.33).
// The Quick rich edit of a Quick chat: 500 lines with their images appended
// the same way, against QTextDocument appends of the same lines with the
// same images put in by a cursor. Limit: within 2x (ratio >= 0.5).
#include "scl/base/QtText.h"
#include "scl/ui/quick/QuickRichEdit.h"
#include "scl/ui/quick/QuickWindow.h"
#include "scl/ui/widgets/WidgetRichEdit.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPixmap>
#include <QQuickWindow>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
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

constexpr int kQuickLines = 500;

Zavez::scl::CImage chatImage()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::yellow);
    Zavez::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

void BM_Append_QTextDocument(benchmark::State& state)
{
    const Zavez::scl::CImage image = chatImage();
    CNoEvents events;
    // The image places of each line, found as the Quick chat finds them.
    Zavez::scl::CWidgetRichEdit finder(&events);
    for (int i = 0; i < kImages; ++i)
        finder.addImage(code(i), image);
    std::vector<std::pair<QString, std::vector<Zavez::scl::CImagePlace>>> prepared;
    for (int i = 0; i < kQuickLines; ++i)
        prepared.emplace_back(Zavez::scl::toQString(lines()[static_cast<size_t>(i)]),
                              finder.imagePlaces(lines()[static_cast<size_t>(i)]));
    const QImage picture = image.pixmap().toImage();
    for (auto _ : state)
    {
        QTextDocument document;
        for (int i = 0; i < kImages; ++i)
            document.addResource(QTextDocument::ImageResource, QUrl(Zavez::scl::toQString(code(i))), picture);
        QTextCursor cursor(&document);
        for (const auto& [line, places] : prepared)
        {
            cursor.movePosition(QTextCursor::End);
            if (!document.isEmpty())
                cursor.insertBlock();
            int from = 0;
            for (const auto& place : places)
            {
                cursor.insertText(line.mid(from, static_cast<int>(place.position) - from));
                QTextImageFormat format;
                format.setName(Zavez::scl::toQString(place.name));
                cursor.insertImage(format);
                from = static_cast<int>(place.position + place.length);
            }
            cursor.insertText(line.mid(from));
        }
        document.documentLayout()->documentSize();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kQuickLines);
}
BENCHMARK(BM_Append_QTextDocument)->Unit(benchmark::kMillisecond);

void BM_Append_CQuickRichEdit(benchmark::State& state)
{
    CNoEvents events;
    const Zavez::scl::CImage image = chatImage();
    for (auto _ : state)
    {
        QQuickWindow window;
        window.resize(420, 320);
        Zavez::scl::CQuickWindow parent(&window, false);
        Zavez::scl::CQuickRichEdit chat(&events);
        Zavez::scl::CPosition place(10, 10, 400, 300);
        place.widthGiven = place.heightGiven = true;
        chat.create(&parent, place, "", chatFont(), 0, 1);
        chat.setReadOnly(true);
        for (int i = 0; i < kImages; ++i)
            chat.addImage(code(i), image);
        window.show();
        QCoreApplication::processEvents();
        for (int i = 0; i < kQuickLines; ++i)
            chat.appendTextWithImageNames(
                i == 0 ? lines()[0] : hol::base::CStringUtf8("\n") + lines()[static_cast<size_t>(i)]);
        chat.document()->documentLayout()->documentSize();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kQuickLines);
}
BENCHMARK(BM_Append_CQuickRichEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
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
            r.printRatio("500 Quick chat lines with named images (limit >= 0.5)", "BM_Append_CQuickRichEdit",
                         "BM_Append_QTextDocument");
        });
}
