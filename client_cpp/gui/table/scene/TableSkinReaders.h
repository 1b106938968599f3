#pragma once

// The small readers that every section of a table skin's "tablegraphics"
// description shares: the per-game element lookup, chip stack places and
// amount texts, shared fonts, the safe-area scope, the seats' info balloons
// and time bars, the card pictures and the rummy practice pictures. They
// keep no state between calls; what they read goes into the records the
// caller passes. Skin errors leave them as the loader raises them (missing
// required elements and attributes) or through throwTableGraphicsError.
// GUI thread only.

#include "hol/base/StringUtf8.h"

#include "scl/base/Position.h"

#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Zavez::scl
{
class CFont;
class CImage;
class CImageMatrix;
class IForm;
class IWindow;
} // namespace Zavez::scl

namespace Zavez::gui
{

class CResLoader;
class CSkinsManagerBase;
class CPlayerSeatDesc;
class CPlayerSeatGraphics;
class CSeatGraphicsData;
struct CImageFontPosition;
struct CRummyPracticeGraphics;

// What a reading of one table skin shares: the table's skins manager (its
// loader, its strings and the file named in errors) and the table's game
// type, whose low byte is the game letter.
struct CTableSkinContext
{
    CTableSkinContext(CSkinsManagerBase& skinsManager, int32_t tableGameType);

    CSkinsManagerBase& skins;
    const CResLoader& loader;
    int32_t gameType;
    // The last per-game candidate the lookup tried.
    hol::base::CStringUtf8 work;
};

// ---- per-game lookup
// The name of the element to read under basePath: name[game="L"] with the
// game letter L when the skin has it, else name[game=N] with the game type's
// decimal value, else the plain name.
hol::base::CStringUtf8 perGameElementName(CTableSkinContext& context, const hol::base::CStringUtf8& basePath,
                                          const hol::base::CStringUtf8& name);
// basePath + "/" + perGameElementName(...).
hol::base::CStringUtf8 perGamePath(CTableSkinContext& context, const hol::base::CStringUtf8& basePath,
                                   const hol::base::CStringUtf8& name);

// The element name without its "[attribute=value]" selector.
hol::base::CStringUtf8 plainElementName(const hol::base::CStringUtf8& name);
// The element parentPath/elementName (which may carry a selector) read as a
// position element, relative to the same-named elements around it. The
// default position, and false, without the element.
bool loadPositionElement(const CResLoader& loader, const hol::base::CStringUtf8& parentPath,
                         const hol::base::CStringUtf8& elementName, scl::CPosition& position);

// ---- small element readers
// Text placements of a chip stack's amount.
enum ChipTextPlacement : int
{
    kChipTextLeft = 0,
    kChipTextCentre = 1,
    kChipTextRight = 2,
};

// The stack's position from the seat element's child (the default position
// without it, placement unchanged), shifted by the safe-area margins;
// "text-placement" "right" or "left" in any ASCII case sets the placement,
// any other value keeps it.
void loadChipStackPlacement(const hol::base::CStringUtf8& seatPath, const CResLoader& loader,
                            scl::CPosition& position, int& placement, const hol::base::CStringUtf8& elementName);
// The image child (untouched without it) and, when the text element exists
// and a font is found in it or above it, that font into both fonts.
void loadImageWithSharedFont(const hol::base::CStringUtf8& path, const CResLoader& loader, scl::CImage& image,
                             const hol::base::CStringUtf8& imageName, const hol::base::CStringUtf8& textName,
                             scl::CFont& font, scl::CFont& secondFont);
// "img", "font" and "pos" of the element path/subPath, which must exist.
void loadImageFontPosition(const hol::base::CStringUtf8& path, const CResLoader& loader, CImageFontPosition& item,
                           const hol::base::CStringUtf8& subPath);
// The amount text settings of one kind of chip stack: "vSpace" (0 without
// it; scaled as a height on a scaled loader), "font" and the background
// "img" (errors reading it are dropped).
void loadChipTextSettings(const CResLoader& loader, const hol::base::CStringUtf8& textPath, scl::CFont& font,
                          scl::CImage& background, int& vSpace);
// The same into a record with `font`, `img` and `vSpace`.
template <typename TSettings>
void loadChipTextSettings(const CResLoader& loader, const hol::base::CStringUtf8& textPath, TSettings& settings)
{
    loadChipTextSettings(loader, textPath, settings.font, settings.img, settings.vSpace);
}

// Applies the form's safe-area margins to the loader for as long as a
// table skin is read and takes them back afterwards; a form without
// margins leaves the loader alone. The form must be a window.
class CSafeAreaScope
{
public:
    CSafeAreaScope(scl::IForm& form, CResLoader& loader);
    ~CSafeAreaScope();
    CSafeAreaScope(const CSafeAreaScope&) = delete;
    CSafeAreaScope& operator=(const CSafeAreaScope&) = delete;

private:
    scl::IWindow* m_window;
    CResLoader& m_loader;
};

// ---- info balloons
// Balloon positions by player action value (0: no action).
using InfoBalloonPositions = std::unordered_map<int32_t, scl::CPosition>;

// The positions from the list element's "balloon" children (keyed by their
// "type" through the player-action texts; unknown or absent: 0; a later one
// replaces an earlier one), else from the single element under 0. An
// inheriting player without its own element of a form reads the template's.
void loadInfoBalloonPositions(const CResLoader& loader, const hol::base::CStringUtf8& playerPath, bool inherits,
                              const hol::base::CStringUtf8& templatePath, const hol::base::CStringUtf8& listName,
                              const hol::base::CStringUtf8& singleName, CTableSkinContext& context,
                              scl::CPosition& scratch, InfoBalloonPositions& positions);

// ---- seat time bars
enum TimeBarKind : int
{
    kPlainTimeBar = 0,
    kRoundTimeBar = 1,
};

// Reads the load bar elements of the player element (or of the template it
// inherits from) into the descriptor and gives every seat of the template
// new, set-up turn and disconnected bars in both layouts.
void loadSeatTimeBars(CTableSkinContext& context, std::vector<CSeatGraphicsData>& seats,
                      const hol::base::CStringUtf8& playerPath, int32_t templateId, CPlayerSeatDesc& descriptor);
// The kind named by the properties element's "type" ("bar" or "round";
// plain without the element) and its "top-on-seat" into the graphics.
TimeBarKind readTimeBarType(CTableSkinContext& context, const hol::base::CStringUtf8& propertiesPath,
                            CPlayerSeatGraphics& graphics);
// New bars of the kind for one layout of every seat of the template; a
// round bar's "range", "angleStart" and "angleProgress" are read first.
void createSeatTimeBars(std::vector<CSeatGraphicsData>& seats, const CPlayerSeatDesc& descriptor,
                        const CResLoader& loader, const hol::base::CStringUtf8& propertiesPath, TimeBarKind kind,
                        bool ownLayout);
// The named picture cut for the kind (one cell, or one column of two rows
// for a round bar); an absent picture leaves the matrix as it was.
bool loadTimeBarFrames(const CResLoader& loader, TimeBarKind kind, scl::CImageMatrix& frames,
                       const hol::base::CStringUtf8& path, const hol::base::CStringUtf8& name);

// ---- card pictures
// Where the card pictures of a table come from: the table skin's "cards"
// element says how they are cut, the chosen card face and back skins under
// the cards root hold the files.
struct CCardSkinSource
{
    const CResLoader& loader;
    hol::base::CStringUtf8 cardsPath;
    // <content>/cards: faces under "face/<skin>", backs under "back/<skin>".
    hol::base::CStringUtf8 cardsRoot;
    hol::base::CStringUtf8 faceSkin;
    hol::base::CStringUtf8 backSkin;
    // Card files must lie inside one of these folders (the content folder
    // and the resources); empty: inside the cards root.
    std::vector<hol::base::CStringUtf8> allowedRoots;

    hol::base::CStringUtf8 faceFolder() const;
    hol::base::CStringUtf8 backFolder() const;
};

// The face file the card element names, in the face folder; empty when it
// names none (or names one outside the allowed folders, with a warning).
// The element must exist.
hol::base::CStringUtf8 cardFaceImagePath(const CCardSkinSource& source, const hol::base::CStringUtf8& name);
// The named card set: its matrix, and the back cell (last column, row 0)
// from "card_back_img" in the back folder when the element has one. False
// without the element or when the matrix does not load.
bool loadCardSet(const CCardSkinSource& source, scl::CImageMatrix& matrix, const hol::base::CStringUtf8& name);
// The small card back: "minicard", else "card[type=S]" (its "src" is
// required), from the back folder; without either, the card set's back
// cell when the set has cells.
void loadMiniCard(const CCardSkinSource& source, const scl::CImageMatrix& cardSet, scl::CImage& miniCard);

// ---- rummy practice pictures
// Reads the practice element into a rummy table's practice pictures; other
// tables (practice null) and skins without the element read nothing.
void loadRummyPracticeGraphics(CTableSkinContext& context, CRummyPracticeGraphics* practice,
                               const hol::base::CStringUtf8& practicePath);
// The same for a layout model: only the rummy model has practice pictures.
template <typename TModel, typename = std::enable_if_t<std::is_polymorphic_v<TModel>>>
void loadRummyPracticeGraphics(CTableSkinContext& context, TModel& data, const hol::base::CStringUtf8& practicePath)
{
    loadRummyPracticeGraphics(context, dynamic_cast<CRummyPracticeGraphics*>(&data), practicePath);
}

} // namespace Zavez::gui
