#include "gui/table/scene/RummyPracticeGraphics.h"
#include "gui/table/scene/TableSkinReaders.h"

#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinLSImpl.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/QtText.h"

#include "hol/base/logging/Logger.h"
#include "hol/base/xml/XmlElem.h"

#include <QDir>

namespace Zavez::gui
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace
{

hol::base::logging::CLogger s_log("Client.TableSkinCards");

// folder + "/" + name without a doubled "/".
CStringUtf8 inFolder(const CStringUtf8& folder, const CStringUtf8& name)
{
    if (name.startsWith("/"))
        return folder + name;
    return folder + "/" + name;
}

// The "src" of the element, prefixed by the "rpath" folders from the
// element named start outwards when it is relative.
CStringUtf8 prefixedSource(const CStringUtf8& src, const CXmlElem& start)
{
    if (src.isEmpty() || isPathSeparator(src))
        return src;
    return imageSourcePath(start, true) + src;
}

QString cleanFullPath(const CResLoader& loader, const CStringUtf8& path)
{
    const CStringUtf8 full = loader.dataProvider() != nullptr ? loader.dataProvider()->getFullPath(path) : path;
    return QDir::cleanPath(scl::toQString(full));
}

// Card files come from skin text: a path that leaves the allowed folders
// (through "..", for example) is not read, and the element is named once.
bool isAllowedCardFile(const CCardSkinSource& source, const CStringUtf8& path, const CStringUtf8& element)
{
    const QString file = cleanFullPath(source.loader, path);
    std::vector<QString> roots;
    for (const CStringUtf8& root : source.allowedRoots)
        roots.push_back(QDir::cleanPath(scl::toQString(root)));
    if (roots.empty())
        roots.push_back(cleanFullPath(source.loader, source.cardsRoot));
    for (const QString& root : roots)
        if (!root.isEmpty() && file.startsWith(root.endsWith('/') ? root : root + '/'))
            return true;
    HOL_LOG_WARN(s_log, CStringUtf8("Card picture of %1 lies outside the card folders: not read").arg(element));
    return false;
}

// A face path that may not be read.
const char* const kRefused = "\n";

CStringUtf8 checkedFacePath(const CCardSkinSource& source, const CStringUtf8& name)
{
    const CStringUtf8 elementPath = source.cardsPath + "/" + name;
    const CXmlElem card = source.loader.getNode(elementPath);
    CStringUtf8 result;
    const CXmlElem image = card.findChild("img");
    if (!image.isNull() && image.hasAttribute("src"))
        result = prefixedSource(image.attribute("src").value(), card);
    if (result.isEmpty())
        return result;
    result = inFolder(source.faceFolder(), result);
    return isAllowedCardFile(source, result, elementPath) ? result : CStringUtf8(kRefused);
}

void readPracticeBackground(CTableSkinContext& context, const CStringUtf8& path, scl::CImageWithPoint& image)
{
    const CResLoader& loader = context.loader;
    loader.getNode(path);
    loader.loadImageWithPoint(path, image);
    scl::CPosition point(image.x, image.y, 0, 0);
    loader.addSafeAreaOffset(nullptr, point);
    image.x = point.x;
    image.y = point.y;
}

void readPracticeText(CTableSkinContext& context, const CStringUtf8& path, scl::CGraphicsText& text)
{
    if (!context.loader.loadGraphicsText(path, CStringUtf8(), text))
        return;
    scl::CPosition position = text.position();
    if (context.loader.addSafeAreaOffset(nullptr, position))
        text.setPosition(position);
}

} // namespace

CStringUtf8 CCardSkinSource::faceFolder() const
{
    return cardsRoot + "/face/" + faceSkin;
}

CStringUtf8 CCardSkinSource::backFolder() const
{
    return cardsRoot + "/back/" + backSkin;
}

CStringUtf8 cardFaceImagePath(const CCardSkinSource& source, const CStringUtf8& name)
{
    const CStringUtf8 path = checkedFacePath(source, name);
    return path == kRefused ? CStringUtf8() : path;
}

bool loadCardSet(const CCardSkinSource& source, scl::CImageMatrix& matrix, const CStringUtf8& name)
{
    const CResLoader& loader = source.loader;
    const CStringUtf8 elementPath = source.cardsPath + "/" + name;
    if (!loader.hasNode(elementPath))
        return false;
    const CStringUtf8 facePath = checkedFacePath(source, name);
    if (facePath == kRefused)
        return false;
    if (!loader.loadImageMatrix(source.cardsPath, matrix, name, facePath) || matrix.isEmpty())
        return false;
    const CXmlElem card = loader.getNode(elementPath);
    const CXmlElem back = card.findChild("card_back_img");
    if (back.isNull())
        return true;
    CStringUtf8 backPath;
    if (back.hasAttribute("src"))
        backPath = prefixedSource(back.attribute("src").value(), card);
    if (!backPath.isEmpty())
    {
        backPath = inFolder(source.backFolder(), backPath);
        if (!isAllowedCardFile(source, backPath, elementPath + "/card_back_img"))
            return true;
    }
    loader.loadImageNode(back, matrix.imageAt(matrix.cols() - 1, 0), backPath);
    return true;
}

void loadMiniCard(const CCardSkinSource& source, const scl::CImageMatrix& cardSet, scl::CImage& miniCard)
{
    const CResLoader& loader = source.loader;
    CStringUtf8 elementPath = source.cardsPath + "/minicard";
    if (!loader.hasNode(elementPath))
        elementPath = source.cardsPath + "/card[type=S]";
    if (!loader.hasNode(elementPath))
    {
        if (!cardSet.isEmpty())
            miniCard = cardSet.imageAt(cardSet.cols() - 1, 0);
        return;
    }
    const CXmlElem element = loader.getNode(elementPath);
    CStringUtf8 path = prefixedSource(element.attribute("src").value(), parentElement(element));
    if (!path.isEmpty())
    {
        path = inFolder(source.backFolder(), path);
        if (!isAllowedCardFile(source, path, elementPath))
            return;
    }
    loader.loadImageNode(element, miniCard, path);
}

void loadRummyPracticeGraphics(CTableSkinContext& context, CRummyPracticeGraphics* practice,
                               const CStringUtf8& practicePath)
{
    if (practice == nullptr || !context.loader.hasNode(practicePath))
        return;
    const CResLoader& loader = context.loader;
    readPracticeBackground(context, practicePath + "/joker-bg", practice->m_practiceJokerBg);
    readPracticeBackground(context, practicePath + "/closed-deck-bg", practice->m_practiceClosedDeckBg);
    readPracticeBackground(context, practicePath + "/opened-deck-bg", practice->m_practiceOpenedDeckBg);
    readPracticeBackground(context, practicePath + "/finish-slot-bg", practice->m_practiceFinishSlotBg);
    loader.loadImage(practicePath + "/valid-group", practice->m_practiceValidGroupImage);
    loader.loadImage(practicePath + "/invalid-group", practice->m_practiceInvalidGroupImage);

    const CSkinLSImpl strings(&context.skins);
    const struct
    {
        const char* element;
        scl::CGraphicsText& text;
        const char* key;
    } labels[] = {
        {"joker-text", practice->m_practiceJokerText, "dlg.table.tablegraphics.rummy.practice.joker"},
        {"closed-deck-text", practice->m_practiceClosedDeckText,
         "dlg.table.tablegraphics.rummy.practice.closed-deck"},
        {"opened-deck-text", practice->m_practiceOpenedDeckText,
         "dlg.table.tablegraphics.rummy.practice.opened-deck"},
        {"finish-slot-text", practice->m_practiceFinishSlotText,
         "dlg.table.tablegraphics.rummy.practice.finish-slot"},
    };
    for (const auto& label : labels)
    {
        readPracticeText(context, practicePath + "/" + label.element, label.text);
        label.text.setText(strings.getString(label.key));
    }
    readPracticeText(context, practicePath + "/valid-group/card-group-text", practice->m_practiceValidGroupText);
    readPracticeText(context, practicePath + "/invalid-group/card-group-text", practice->m_practiceInvalidGroupText);

    for (auto [element, position] :
         {std::pair<const char*, scl::CPosition*>{"/valid-group", &practice->m_practiceValidGroupPos},
          std::pair<const char*, scl::CPosition*>{"/invalid-group", &practice->m_practiceInvalidGroupPos}})
    {
        loader.loadPosition(practicePath + element, *position);
        loader.addSafeAreaOffset(nullptr, *position);
    }
}

} // namespace Zavez::gui
