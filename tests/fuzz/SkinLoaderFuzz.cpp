// The input as a skin's res.xml read from a file, every element through the
// lookup (with a language tag), position, rule, offset and attribute
// readers at a scaled size with safe-area margins, and the input's tail
// (after the first NUL byte, else all of it) as a text list. Every element
// also goes through the font, colour, gradient, solid-image, image-size,
// sized-image and image-file readers (a small strip, two of its prepared
// variants and its double-resolution file sit in the skin folder), and the
// image matrix, image list, icon and character readers.
#include "gui/base/FontVariant.h"
#include "gui/base/NLSTagProvider.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"

#include "scl/base/Font.h"
#include "scl/base/Gradient.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/ImageWithPoint.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

class CGermanTag final : public Zavez::gui::INLSTagProvider
{
public:
    CStringUtf8 taggedName(const CStringUtf8& name) const override
    {
        CStringUtf8 tagged = name;
        tagged.append(".de");
        return tagged;
    }
};

void write(const QString& path, const char* data, size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data, static_cast<qint64>(size));
}

// Runs one reader; the documented errors of bad skins are expected.
template <typename F> void tolerate(F&& read)
{
    try
    {
        read();
    }
    catch (const hol::base::EException&)
    {
    }
}

void readElement(const Zavez::gui::CResLoader& loader, const CXmlElem& element, const CStringUtf8& path,
                 int depth)
{
    tolerate([&] { loader.hasNode(path); });
    tolerate([&] { loader.getNode(path); });
    tolerate([&] { loader.isNodeVisible(path); });
    tolerate([&] { loader.isNodeTabStop(path); });
    tolerate(
        [&]
        {
            Zavez::scl::CPosition position;
            loader.loadPosition(path, position, "pos");
        });
    tolerate(
        [&]
        {
            Zavez::scl::CResizeParams rule;
            Zavez::gui::parseResizeParams(element, rule, "resize");
            loader.loadResizeParams(path, rule, "resize-alt");
        });
    tolerate(
        [&]
        {
            Zavez::scl::CTextOffsets offsets;
            loader.loadTextOffset(element, offsets);
            loader.loadTextOffsetAt(path, offsets);
        });
    tolerate([&] { Zavez::gui::imageSourcePath(element, true); });
    tolerate([&] { Zavez::gui::xmlNodeText(element); });
    tolerate(
        [&]
        {
            std::map<CStringUtf8, int> values;
            loader.loadIntAttributes(path, values);
        });
    tolerate([&] { loader.isChildCapitalized(path, "font"); });
    tolerate(
        [&]
        {
            Zavez::scl::CFont font;
            loader.loadFontNode(element, font, "font");
            loader.loadFontNode(element, font, "font-alt");
            std::vector<Zavez::gui::CFontVariant> variants;
            Zavez::gui::CResLoader::ParseFontNode(element, variants);
        });
    tolerate(
        [&]
        {
            std::unique_ptr<Zavez::scl::CGradient> gradient;
            Zavez::gui::parseGradient(element, gradient);
        });
    tolerate(
        [&]
        {
            Zavez::scl::CSize size;
            uint32_t color = 0;
            loader.loadSolidImageSpec(element, size, color);
            loader.imageElementSize(element, size);
        });
    tolerate(
        [&]
        {
            Zavez::scl::CSize size;
            loader.loadSizedImage(element, size);
            loader.loadSizedImage(element, size, "a.png");
        });
    tolerate(
        [&]
        {
            Zavez::scl::CImage image;
            bool variant = false;
            Zavez::scl::CSize size;
            loader.loadImageFile(element, image, variant, size, CStringUtf8(), 2, 3);
            loader.loadImageNode(element, image);
        });
    tolerate(
        [&]
        {
            Zavez::scl::CImageMatrix matrix;
            loader.loadImageMatrixNode(element, matrix);
            loader.loadImageCells(element, matrix, 1, 3);
            Zavez::gui::CIconList list;
            loader.loadImageListNode(element, list);
            loader.loadIcons(element, list);
            Zavez::scl::CImageWithPoint placed;
            loader.loadImageWithPointNode(element, placed);
        });
    tolerate(
        [&]
        {
            Zavez::scl::CCharImages table;
            loader.loadCharImages(path, table);
        });
    for (hol::base::xml::CXmlAttribute a = element.firstAttribute(); !a.isNull(); a = a.next())
    {
        tolerate(
            [&]
            {
                CStringUtf8 text;
                int number = 0;
                bool flag = false;
                loader.getAttribute(path, a.name(), text);
                loader.getIntAttribute(path, a.name(), number);
                loader.getBoolAttribute(path, a.name(), flag);
                Zavez::gui::findInheritedAttribute(element, a.name());
                Zavez::gui::parseColor(a.value());
            });
    }
    if (depth >= 64)
        return;
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        tolerate(
            [&]
            {
                CStringUtf8 childPath = path;
                childPath.append("/");
                childPath += child.name();
                readElement(loader, child, childPath, depth + 1);
            });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Decoded images become pixmaps, which need the application object.
    static int argc = 1;
    static char name[] = "fuzz_skin_loader";
    static char* argv[] = {name, nullptr};
    static const bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    (void)platform;
    static QTemporaryDir folder;
    static Zavez::gui::CResFSDataProvider provider;
    static CGermanTag tag;
    static Zavez::gui::CResLoader loader(&provider, &tag);
    static Zavez::gui::CResLoader listLoader(&provider, nullptr);
    static const bool prepared = []
    {
        provider.setRootDir(folder.path().toUtf8().constData());
        loader.setSizes(Zavez::scl::CSize(800, 600), Zavez::scl::CSize(1024, 700));
        loader.setSafeAreaMargins(10, 5, 10, 0);
        listLoader.loadText("<res><list text='list.txt' main='m'/></res>");
        // Small files for image elements to name: a strip, two prepared
        // variants and a card-back minicard one folder up the skin.
        QImage strip(8, 24, QImage::Format_ARGB32);
        strip.fill(Qt::red);
        strip.save(folder.filePath("a.png"));
        strip.scaled(10, 30).save(folder.filePath("a.4x3.png"));
        strip.scaled(12, 36).save(folder.filePath("a.4x3.1.png"));
        strip.scaled(16, 48).save(folder.filePath("a@2x.png"));
        return true;
    }();
    (void)prepared;

    const char* const bytes = reinterpret_cast<const char*>(data);
    const QString resPath = folder.filePath("res.xml");
    write(resPath, bytes, size);
    bool parsed = true;
    try
    {
        loader.loadFile(resPath.toUtf8().constData());
    }
    catch (const hol::base::EException&)
    {
        parsed = false;
    }
    if (parsed)
        readElement(loader, loader.rootElement(), CStringUtf8(), 0);

    const char* nul = static_cast<const char*>(std::memchr(bytes, 0, size));
    const char* tail = nul != nullptr ? nul + 1 : bytes;
    write(folder.filePath("list.txt"), tail, size - static_cast<size_t>(tail - bytes));
    // An empty tail is a missing file to the provider: the documented error.
    tolerate(
        [&]
        {
            CStringUtf8 main;
            for (const CStringUtf8& line : listLoader.loadTextList("/list", main))
                if (line.isEmpty() || !line.isValid() || main != "m")
                    __builtin_trap();
        });
    return 0;
}
