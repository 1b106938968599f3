// Input: an HTML text and a chat text, separated by the first NUL byte (no
// NUL: the whole input serves as both). The HTML goes through the rich
// view's conversion to plain text; the chat text (when it is UTF-8, as texts
// reach controls) is appended with named images to a real Widgets rich edit
// that has no parent, converted back, and appended as HTML too.
#include "hol/base/StringUtf8.h"
#include "scl/ui/widgets/WidgetRichEdit.h"

#include "FuzzQtApplication.h"

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QTextCursor>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace
{

class CEvents : public Zavez::scl::IRichEditEvents
{
};

Zavez::scl::CWidgetRichEdit* view()
{
    static CEvents events;
    static std::unique_ptr<Zavez::scl::CWidgetRichEdit> made = []
    {
        auto edit = std::make_unique<Zavez::scl::CWidgetRichEdit>(&events);
        edit->create(nullptr, Zavez::scl::CPosition(0, 0, 300, 200), "", Zavez::scl::CFont(), 0, 1);
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::red);
        Zavez::scl::CImage image;
        image.setPixmap(pixmap);
        for (const char* name : {":)", ":-)", "ab", "abc", "<3", "&amp;", "\"q\"", "\xF0\x9F\x98\x80"})
            edit->addImage(name, image);
        return edit;
    }();
    return made.get();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return zavez::fuzz::startQtApplication<QApplication>(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using hol::base::CStringUtf8;
    const char* bytes = reinterpret_cast<const char*>(data);
    const char* nul = static_cast<const char*>(std::memchr(bytes, 0, size));
    const size_t htmlSize = nul != nullptr ? static_cast<size_t>(nul - bytes) : size;
    const char* textBytes = nul != nullptr ? nul + 1 : bytes;
    const size_t textSize = nul != nullptr ? size - htmlSize - 1 : size;

    (void)Zavez::scl::richHtmlToText(QString::fromUtf8(bytes, static_cast<int>(htmlSize)));
    if (!CStringUtf8::isValidUtf8(textBytes, textSize) || std::memchr(textBytes, 0, textSize) != nullptr)
        return 0;
    const CStringUtf8 text(textBytes, textSize);
    Zavez::scl::CWidgetRichEdit* edit = view();
    edit->resetText();
    edit->appendTextWithImageNames(text);
    const CStringUtf8 back = edit->getTextWithImageNames();
    (void)back;
    edit->appendHtml(text);
    edit->selectAll();
    (void)edit->getTextWithImageNames();
    return 0;
}
