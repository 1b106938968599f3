#include "gui/Avatars.h"

#include "clientcore/LocalFolder.h"
#include "gui/base/ResLoader.h"
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/ui/GraphicsText.h"

#include "hol/base/Exception.h"

#include <QChar>
#include <QFileInfo>
#include <QPainter>
#include <QString>
#include <QVector>

#include <cmath>
#include <cstdlib>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

CStringUtf8& storedAvatarsFolderSetting()
{
    static CStringUtf8 s_setting;
    return s_setting;
}

CXmlElem avatarsElement(const CResLoader& loader)
{
    return loader.getNode("/" + avatarsSkinFolder(loader));
}

// The element an override path names when the skin has it, else the
// avatars element.
CXmlElem overriddenElement(const CStringUtf8& overridePath, const CResLoader& loader)
{
    if (!overridePath.isEmpty() && loader.hasNode(overridePath))
        return loader.getNode(overridePath);
    return avatarsElement(loader);
}

// A transparent canvas of the size with the image drawn at the point.
scl::CImage drawnOnCanvas(const scl::CImage& image, int width, int height, const scl::CPoint& at)
{
    scl::CImage canvas(width, height);
    if (!canvas.isNull())
    {
        QPainter painter(&const_cast<QPixmap&>(canvas.pixmap()));
        image.draw(painter, at);
    }
    return canvas;
}

} // namespace

bool hasAvatar(uint32_t id)
{
    return id != 0;
}

const CStringUtf8& avatarsFolderSetting()
{
    return storedAvatarsFolderSetting();
}

void setAvatarsFolderSetting(const CStringUtf8& name)
{
    storedAvatarsFolderSetting() = name;
}

CStringUtf8 avatarsSkinFolder(const CResLoader& loader)
{
    const CStringUtf8 name =
        avatarsFolderSetting().isEmpty() ? CStringUtf8("avatars") : avatarsFolderSetting();
    if (isSkinsPhoneIdiom() && loader.hasNode("/" + name + "_xphone"))
        return name + "_xphone";
    if (isSkinsPadIdiom() && loader.hasNode("/" + name + "_xpad"))
        return name + "_xpad";
    if (loader.hasNode("/" + name))
        return name;
    return "avatars";
}

CStringUtf8 avatarFilePath(uint32_t id)
{
    return CStringUtf8::fromUInt32(id % 1000) + "/" + CStringUtf8::fromUInt32(id) + ".png";
}

CStringUtf8 avatarDownloadPath(const CStringUtf8& base, uint32_t id)
{
    CStringUtf8 path = base;
    if (!path.endsWith("/"))
        path += "/";
    if (!path.endsWith("avatars/"))
        path += "avatars/";
    return path + avatarFilePath(id);
}

bool loadAvatarImage(uint32_t id, scl::CImage& image, const CResLoader& loader)
{
    image.clear();
    // Before the application core has set the store up there is no file to read.
    const cc::CLocalFolder& folder = cc::avatarsFolder();
    if (!folder.path().isEmpty())
    {
        const CStringUtf8 path = cc::makeLocalFilePath(folder, avatarFilePath(id), false);
        if (QFileInfo(scl::toQString(path)).isFile())
            image.load(path);
    }
    if (image.isNull())
    {
        loadDefaultAvatarImage(image, loader);
        return false;
    }
    return true;
}

void loadDefaultAvatarImage(scl::CImage& image, const CResLoader& loader)
{
    loader.loadImage("/" + avatarsSkinFolder(loader), image, "default_avatar");
}

void fitAvatarImage(scl::CImage& image, bool ownSeat, const CStringUtf8& dialogSkinPath,
                    const CResLoader& loader)
{
    if (image.isNull())
        return;
    scl::CPosition target;
    try
    {
        const CStringUtf8 path = dialogSkinPath + "/avatars";
        if (!ownSeat || !loader.loadPosition(path, target, "own-avatar-min-size"))
            loader.loadPosition(path, target, "avatar-min-size");
    }
    catch (const hol::base::EException&)
    {
        target = scl::CPosition();
    }
    const int width = target.width;
    const int height = target.height;
    // Scaling to nothing would make the avatar vanish: a skin without a
    // size keeps the picture as it is.
    if (width < 1 || height < 1 || image.width() < 1 || image.height() < 1)
        return;

    const double targetRatio = static_cast<double>(width) / height;
    const double imageRatio = static_cast<double>(image.width()) / image.height();
    if (std::fabs(targetRatio - imageRatio) <= 0.01)
    {
        scl::CImage scaled;
        image.scaled(width, height, scaled);
        image = scaled;
        return;
    }
    const int edge = std::min(width, height);
    scl::CImage square;
    image.scaled(edge, edge, square);
    if (edge < width || edge < height)
        image = drawnOnCanvas(square, width, height, scl::CPoint((width - edge) / 2, (height - edge) / 2));
    else
        image = square;
}

CStringUtf8 nickInitial(const CStringUtf8& nick)
{
    const QVector<uint> codes = scl::toQString(nick).toUcs4();
    if (codes.isEmpty())
        return "?";
    uint chosen = codes.first();
    for (const uint code : codes)
        if (QChar::isLetter(code) || QChar::isDigit(code))
        {
            chosen = code;
            break;
        }
    const QString upper = QString::fromUcs4(&chosen, 1).toUpper();
    return upper.isEmpty() ? CStringUtf8("?") : scl::fromQString(upper);
}

void drawNickText(scl::CImage& avatar, const CStringUtf8& nick, const CStringUtf8& overridePath,
                  const CResLoader& loader)
{
    if (avatar.isNull())
        return;
    const CXmlElem element = avatarsElement(loader);
    if (!element.hasAttribute("use-nick-abbreviation") ||
        element.attribute("use-nick-abbreviation").value() != "true")
        return;
    scl::CFont font = defaultFont();
    if (!overridePath.isEmpty() && loader.hasNode(overridePath + "/font"))
        loader.loadFontNode(loader.getNode(overridePath), font, "font");
    else
        loader.loadFontNode(element, font, "font");

    scl::CPosition box(avatar.width() / 2, avatar.height() / 2, avatar.width(), avatar.height(), 1, 1);
    box.widthGiven = true;
    box.heightGiven = true;
    scl::CGraphicsText text(nickInitial(nick), box);
    text.setFont(font);
    text.drawOn(avatar);
}

void drawCountryFlag(scl::CImage& avatar, const scl::CImage& flag, const CStringUtf8& overridePath,
                     const CResLoader& loader)
{
    if (avatar.isNull() || flag.isNull())
        return;
    const CXmlElem element = overriddenElement(overridePath, loader);

    scl::CPosition position(avatar.width() / 2, avatar.height(), 0, 0, 2, 2);
    bool read = false;
    try
    {
        const CXmlElem flagElement = element.findChild("flag");
        if (!flagElement.isNull())
            if (const CXmlElem pos = flagElement.findChild("pos"); !pos.isNull())
            {
                scl::CPosition loaded;
                read = loader.loadPositionNode(pos, loaded);
                if (read)
                    position = loaded;
            }
    }
    catch (const hol::base::EException&)
    {
        read = false;
    }
    if (!read)
        position = scl::CPosition(avatar.width() / 2, avatar.height(), 0, 0, 2, 2);

    if (!position.widthGiven)
        position.width = position.heightGiven && flag.height() > 0
                             ? static_cast<int>(std::lround(static_cast<double>(position.height) *
                                                            flag.width() / flag.height()))
                             : avatar.width() / 2;
    if (!position.heightGiven)
        position.height = flag.width() > 0
                              ? static_cast<int>(std::lround(static_cast<double>(position.width) *
                                                             flag.height() / flag.width()))
                              : 0;
    if (position.width < 1 || position.height < 1)
        return;
    scl::CImage scaled;
    flag.scaled(position.width, position.height, scaled);
    {
        QPainter painter(&const_cast<QPixmap&>(avatar.pixmap()));
        scaled.draw(painter, position.topLeft());
    }
    // An SVG avatar keeps the rendering the flag was painted on.
    if (avatar.hasSvgRenderer())
        avatar.setPixmap(QPixmap(avatar.pixmap()));
}

} // namespace Zavez::gui
