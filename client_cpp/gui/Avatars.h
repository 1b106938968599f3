#pragma once

// Showing players: the avatar picture of a player (a downloaded file of the
// local avatar store, else the skin's default avatar), fitted to the size a
// dialog's skin asks for, with the nick's initial or the country flag drawn
// over it, and the paths of avatar files. Skin lookups go through the loader
// the caller passes, normally the client skin's. GUI thread only.

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez::scl
{
class CImage;
}

namespace Zavez::gui
{

class CResLoader;

// Id 0: the player has no avatar.
bool hasAvatar(uint32_t id);

// The skin element that describes avatars; empty (the default) means
// "avatars".
const hol::base::CStringUtf8& avatarsFolderSetting();
void setAvatarsFolderSetting(const hol::base::CStringUtf8& name);
// The avatars element name to use: the "_xphone" or "_xpad" form on a phone
// or a pad when the skin has it, the setting when the skin has that element,
// else "avatars".
hol::base::CStringUtf8 avatarsSkinFolder(const CResLoader& loader);

// id mod 1000, "/", id, ".png": 123456 gives "456/123456.png".
hol::base::CStringUtf8 avatarFilePath(uint32_t id);
// The base, "/" unless it ends with one, "avatars/" unless it then ends with
// it, and the avatar file path: the address the avatar downloader fetches.
hol::base::CStringUtf8 avatarDownloadPath(const hol::base::CStringUtf8& base, uint32_t id);

// The player's downloaded avatar from the local avatar store (its sub-folder
// is created when missing: EOSError when that fails); when there is none, or
// it does not load, the default avatar and false.
bool loadAvatarImage(uint32_t id, scl::CImage& image, const CResLoader& loader);
// The skin's "default_avatar" image of the avatars element.
void loadDefaultAvatarImage(scl::CImage& image, const CResLoader& loader);
// Sizes the avatar for a seat from "<dialog skin path>/avatars":
// "own-avatar-min-size" (the own seat, falling back to the other) or
// "avatar-min-size". The same shape is scaled; another shape is scaled to a
// square centred on a transparent image of the asked size. Skin errors are
// ignored; without a size the image stays as it is.
void fitAvatarImage(scl::CImage& image, bool ownSeat, const hol::base::CStringUtf8& dialogSkinPath,
                    const CResLoader& loader);
// The nick's initial, centred over the avatar, when the avatars element has
// use-nick-abbreviation="true"; the font of "<override path>/font" when the
// skin has it, else the avatars element's. A skin without the avatars
// element throws EElementNotFound.
void drawNickText(scl::CImage& avatar, const hol::base::CStringUtf8& nick,
                  const hol::base::CStringUtf8& overridePath, const CResLoader& loader);
// The nick's initial: its first letter or digit (Unicode's classes),
// upper-cased; else its first character upper-cased; "?" for an empty nick.
hol::base::CStringUtf8 nickInitial(const hol::base::CStringUtf8& nick);
// The flag over the avatar, placed by "flag/pos" of the avatars element (or
// of the override path when the skin has it): by default its bottom-right
// corner at the middle of the avatar's bottom edge, half the avatar wide.
void drawCountryFlag(scl::CImage& avatar, const scl::CImage& flag, const hol::base::CStringUtf8& overridePath,
                     const CResLoader& loader);

} // namespace Zavez::gui
