#pragma once

// The skin loader: one skin's res.xml and how its elements become positions,
// resize rules and plain attribute values of forms and controls. Element
// names may have language variants ("btn-ok.de" beside "btn-ok"), tried
// before the plain name.
//
// GUI thread only; the loader holds no lock and must not be used while its
// skins manager parses a new document.

#include "scl/base/ControlText.h"
#include "scl/base/ImageMatrix.h"
#include "scl/base/Position.h"
#include "scl/base/Resizer.h"

#include "hol/base/StringUtf8.h"
#include "hol/base/xml/XmlElem.h"

#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QByteArray;
class TiXmlDocument;

namespace hol::base::logging
{
class CLogger;
}

namespace Zavez::scl
{
class CCalendar;
class CFont;
class CFormBackground;
class CGradient;
class CGraphicsText;
class CImage;
class CImageMatrix;
class CImageWithPoint;
class CGrid;
class CListBox;
class CStatusBar;
class IBanner;
class IButton;
class ICheckBox;
class IComboBox;
class IDateTimePicker;
class IControl;
class IEdit;
class IHyperLink;
class IInfoTip;
class IProgressBar;
class IRichEdit;
class IStatic;
class ISwipeView;
class ITouchedListView;
class ITrackBar;
class IWindow;
struct CTouchedListCellDesc;
struct CTouchedListHeaderCellDesc;
} // namespace Zavez::scl

namespace Zavez::gui
{

class IActionButton;
class IResDataProvider;
class INLSTagProvider;
class IZavezPanel;

// One entry of an icon or image list: the name the skin gives it, its
// picture and its tool tip (translated; empty for image lists).
struct CIconEntry
{
    hol::base::CStringUtf8 id;
    std::shared_ptr<scl::CImage> image;
    hol::base::CStringUtf8 tooltip;
};
using CIconList = std::vector<CIconEntry>;

// The channel "ResLoader".
extern hol::base::logging::CLogger resLoaderLog;
// Where every position read starts: 0, 0, 100 x 20, left and top anchors.
const scl::CPosition& defaultPosition();
// Where every font read starts: the control library's default font.
const scl::CFont& defaultFont();

// The parent element, null at the root (whose parent is the document).
hol::base::xml::CXmlElem parentElement(const hol::base::xml::CXmlElem& element);
// The element's text when its first child is text, else empty.
hol::base::CStringUtf8 xmlNodeText(const hol::base::xml::CXmlElem& element);
// Sets the window's capitalize flag from the element's "capitalize"
// ("true" sets it); nothing when the element has none.
void applyCapitalize(const hol::base::xml::CXmlElem& element, scl::IWindow& window);
// The element's "align", "valign", "x", "y", "w" and "h" over the default
// position.
scl::CPosition parsePositionAttributes(const hol::base::xml::CXmlElem& element);
// Moves x and y from the top-left corner to the anchor point, for the sides
// that were given.
void cornerToAnchorPoint(scl::CPosition& position);
// The rule named ruleName of the element itself (when it is that rule), of
// its own child, or of its nearest ancestor's child. False, and the rule
// unchanged, when there is none.
bool parseResizeParams(const hol::base::xml::CXmlElem& element, scl::CResizeParams& params,
                       const hol::base::CStringUtf8& ruleName);
// The "rpath" prefixes of the element and its ancestors, outermost first,
// up to the first absolute one ("src-override" before "src" when asked).
hol::base::CStringUtf8 imageSourcePath(const hol::base::xml::CXmlElem& element, bool useOverrides);
// The element's attribute, else the same-named element's attribute among the
// enclosing elements' children (or their "font" child): how fonts and
// gradients inherit. Null when not found.
hol::base::xml::CXmlAttribute findInheritedAttribute(const hol::base::xml::CXmlElem& element,
                                                     const hol::base::CStringUtf8& name);

// True when the text begins with "/" or a backslash: an absolute directory.
bool isPathSeparator(const hol::base::CStringUtf8& text);
// The suffix inserted before the name's last "." (at its end without one),
// after a "." of its own when withDot is set: card.png, "16x9" gives
// card.16x9.png; card.png, "@2x" without the dot gives card@2x.png.
hol::base::CStringUtf8 fileNameWithSuffix(const hol::base::CStringUtf8& name, const hol::base::CStringUtf8& suffix,
                                          bool withDot);
// A skin colour text, trimmed: empty gives opaque black (0xff000000), else
// "#RRGGBB" or "#AARRGGBB"; any other text gives 0 (transparent).
uint32_t parseColor(const hol::base::CStringUtf8& text);
// A "gradient" element: a linear gradient (owned by the caller) from "start"
// to "final_stop" with the colour stops of "stops"; radial and conical ones
// give no object and their stops are not read. True.
bool parseGradient(const hol::base::xml::CXmlElem& element, std::unique_ptr<scl::CGradient>& gradient);

// "left" 0, "center" 1, "right" 2 (parseVAlign: "top", "middle",
// "bottom"); false, and the value unchanged, for any other text.
bool parseHAlign(const hol::base::CStringUtf8& text, int& align);
bool parseVAlign(const hol::base::CStringUtf8& text, int& align);

// One size variant of a font element (FontVariant.h).
struct CFontVariant;
class CResLoader;

// The device idiom skins are read for (1 desktop, 2 pad, 3 phone), set by the
// application core with the user-interface idiom; desktop until then.
// Background themes come from the plain theme folders on a desktop and from
// the "_mobile" ones on phones and pads; a phone has its own default screen
// shape and "16x9" ratio.
void setSkinsIdiom(int idiom);
bool isSkinsDesktopIdiom();
bool isSkinsPhoneIdiom();
bool isSkinsPadIdiom();

// What the sub-cells of one touch list view are read with.
struct CTouchedListLoadContext
{
    const CResLoader* loader = nullptr;
    scl::IWindow* parent = nullptr;
    scl::ITouchedListView* listView = nullptr;
    // The list view's font: the font of every sub-cell without its own.
    const scl::CFont* font = nullptr;
};

// The control a form member holds, raw or smart pointer alike.
template <typename THolder> auto* heldControl(const THolder& member)
{
    if constexpr (std::is_pointer_v<THolder>)
        return member;
    else
        return member.get();
}

class CResLoader
{
public:
    // Neither is owned; the tag provider may be null (no language variants).
    CResLoader(const IResDataProvider* provider, const INLSTagProvider* tagProvider);
    ~CResLoader();
    CResLoader(const CResLoader&) = delete;
    CResLoader& operator=(const CResLoader&) = delete;

    // ---- the document
    // Parses the file (opened by its own path, no language variant). The
    // document changes only when the whole file parsed: EXmlException with
    // the parser's text and position, EXmlNullNode without a root element.
    void loadFile(const hol::base::CStringUtf8& fullPath);
    // The same for a text in memory.
    void loadText(const hol::base::CStringUtf8& text);
    hol::base::xml::CXmlElem rootElement() const;
    const IResDataProvider* dataProvider() const { return m_provider; }

    // ---- element lookup
    // EElementNotFound (or the path error) when no variant resolves; the
    // empty path is the root element.
    hol::base::xml::CXmlElem getNode(const hol::base::CStringUtf8& path) const;
    // False for the empty path; malformed paths throw as getNode does.
    bool hasNode(const hol::base::CStringUtf8& path) const;
    // Empty when the element lacks the attribute.
    hol::base::CStringUtf8 attributeValue(const hol::base::CStringUtf8& path,
                                          const hol::base::CStringUtf8& name) const;
    // False only for the exact text "false".
    bool isNodeVisible(const hol::base::CStringUtf8& path) const;
    bool isNodeTabStop(const hol::base::CStringUtf8& path) const;

    // ---- fonts
    // loadFontNode on the element at the path.
    bool loadFont(const hol::base::CStringUtf8& path, scl::CFont& font,
                  const hol::base::CStringUtf8& childName = "font") const;
    // The nearest font element of that name on the element or an enclosing
    // one; on a scaled loader the last variant that fits the shown size, its
    // point size scaled under a "K" height rule. False (and the default
    // font) when there is none.
    bool loadFontNode(const hol::base::xml::CXmlElem& element, scl::CFont& font,
                      const hol::base::CStringUtf8& childName = "font") const;
    // The variants of a font element (children of its own name with "w" and
    // "h"), or the element itself as the one variant 0 x 0.
    static void ParseFontNode(const hol::base::xml::CXmlElem& fontNode, std::vector<CFontVariant>& variants);
    // One font description, each attribute inherited from enclosing fonts.
    static void ParseSingleFontNode(const hol::base::xml::CXmlElem& fontNode, scl::CFont& font);

    // ---- images
    // loadImageNode on the element's child; false when the child is missing.
    bool loadImage(const hol::base::CStringUtf8& path, scl::CImage& image,
                   const hol::base::CStringUtf8& childName = "img",
                   const hol::base::CStringUtf8& fileName = hol::base::CStringUtf8()) const;
    // One image (fileName, when not empty, replaces "src"), resampled on a
    // scaled loader only under a "resize" rule with apply-to-scaled.
    bool loadImageNode(const hol::base::xml::CXmlElem& element, scl::CImage& image,
                       const hol::base::CStringUtf8& fileName = hol::base::CStringUtf8()) const;
    bool loadImageMatrix(const hol::base::CStringUtf8& path, scl::CImageMatrix& matrix,
                         const hol::base::CStringUtf8& childName = "imgm",
                         const hol::base::CStringUtf8& fileName = hol::base::CStringUtf8()) const;
    // "cols", "rows" (bad numbers throw) and the "img" child cut into cells;
    // false when one of the three is missing or the image does not load.
    bool loadImageMatrixNode(const hol::base::xml::CXmlElem& element, scl::CImageMatrix& matrix,
                             const hol::base::CStringUtf8& fileName = hol::base::CStringUtf8()) const;
    // The image cut into cols x rows cells, each "offsets/offset" cropping
    // one cell, the cells rescaled on a scaled loader under an
    // apply-to-scaled rule and their pixmaps built.
    bool loadImageCells(const hol::base::xml::CXmlElem& element, scl::CImageMatrix& matrix, int cols, int rows,
                        const hol::base::CStringUtf8& fileName = hol::base::CStringUtf8()) const;
    // The "img" child and the "pos" of the element at the path: the point
    // is the top-left corner of the image's rectangle placed by "pos".
    bool loadImageWithPoint(const hol::base::CStringUtf8& path, scl::CImageWithPoint& image) const;
    // The same for an element; true once "pos" was read, loaded or not.
    bool loadImageWithPointNode(const hol::base::xml::CXmlElem& element, scl::CImageWithPoint& image) const;
    // The "img" of "/icon" (which must exist); an empty image without one.
    void loadIconImage(scl::CImage& image) const;
    // The "icons/icon" children: id, translated "tooltip" and image; icons
    // whose image does not load are left out.
    void loadIcons(const hol::base::xml::CXmlElem& element, CIconList& icons) const;
    // loadIcons of the element at the path; an empty list without it.
    void loadIconList(const hol::base::CStringUtf8& path, CIconList& icons) const;
    // The cells of the image matrix element named by its children's "id"
    // and "imgIndex" (an index outside the matrix is skipped).
    void loadImageListNode(const hol::base::xml::CXmlElem& element, CIconList& list) const;
    // The images of the element's "img" children under their "char" text (a
    // later one replaces an earlier one). getNode throws for a missing
    // element.
    bool loadCharImages(const hol::base::CStringUtf8& path, scl::CCharImages& table) const;

    // Opens and decodes an image element's file. On a scaled loader with a
    // "resize" rule the prepared variant nearest the shown size is chosen
    // (shape suffix, ".1" to ".10", "@2x"/"@3x"), measured without decoding;
    // only the chosen file is decoded. variant tells that the pixels need
    // not have the design size given in size. A non-empty sourceOverride
    // replaces "src" and skips the crop and the resample of "pos", "w", "h".
    bool loadImageFile(const hol::base::xml::CXmlElem& element, scl::CImage& image, bool& variant,
                       scl::CSize& size, const hol::base::CStringUtf8& sourceOverride = hol::base::CStringUtf8(),
                       int cols = 1, int rows = 1) const;
    // A new image of the solid element's size filled with its colour.
    bool loadSolidImage(const hol::base::xml::CXmlElem& element, scl::CImage& image) const;
    // The design size of an image element without decoding and without
    // variants.
    bool loadSizedImage(const hol::base::xml::CXmlElem& element, scl::CSize& size,
                        const hol::base::CStringUtf8& sourceOverride = hol::base::CStringUtf8()) const;
    // The provider's full path of a skin-relative name.
    hol::base::CStringUtf8 getResourcePath(const hol::base::CStringUtf8& name) const;
    // The skin-relative file an image element names: "src" as it is when
    // absolute, else under the parent's folders with their overrides, and
    // when that file does not exist the plain folders put before that name.
    hol::base::CStringUtf8 imageElementPath(const hol::base::xml::CXmlElem& element,
                                            const hol::base::CStringUtf8& src) const;

    // An element without "src" but with "w" and "h": stores them; true when
    // both are above 0 (a solid-colour image).
    static bool getSolidImageSize(const hol::base::xml::CXmlElem& element, scl::CSize& size);
    // A solid-colour image element: its size and its "color" (opaque black
    // without one).
    bool loadSolidImageSpec(const hol::base::xml::CXmlElem& element, scl::CSize& size, uint32_t& color) const;
    // The image's size without decoding it: the solid size, "w" and "h", the
    // "pos" size, else the size of the file it names. False for an element
    // without "src" that is not solid, or a file of unknown size.
    bool imageElementSize(const hol::base::xml::CXmlElem& element, scl::CSize& size) const;

    // ---- positions and rules
    bool loadPosition(const hol::base::CStringUtf8& path, scl::CPosition& position,
                      const hol::base::CStringUtf8& childName = "pos") const;
    // The position element plus the corners of the enclosing elements'
    // same-named children, scaled by its "resize" rule when the loader is
    // scaled. False for a null handle.
    bool loadPositionNode(const hol::base::xml::CXmlElem& positionElement, scl::CPosition& position,
                          const hol::base::CStringUtf8& childName = "pos") const;
    bool loadResizeParams(const hol::base::CStringUtf8& path, scl::CResizeParams& params,
                          const hol::base::CStringUtf8& ruleName = "resize") const;
    // The element's "offset" child (l, t, r, b), scaled by its rule when the
    // loader is scaled; zeros without one.
    void loadTextOffset(const hol::base::xml::CXmlElem& element, scl::CTextOffsets& offsets) const;
    // loadTextOffset of the element at the path; zeros when it is absent.
    void loadTextOffsetAt(const hol::base::CStringUtf8& path, scl::CTextOffsets& offsets) const;

    // ---- child panels
    // Places the panel from the element at its dialog's skin path and
    // creates its window inside the parent (style: 0x40 hidden, 0x800 not
    // focusable, 0x80000000 keeps x and y under a parent that is not a
    // form). The loader's sizes and margins are the same afterwards, also
    // when the lookup throws. Defined with the dialog base (zavez_gui_ui),
    // whose panels it places.
    void loadControl(scl::IWindow* parent, int controlId, int style, IZavezPanel* panel);

    // ---- scaling and safe area
    void setSizes(const scl::CSize& designSize, const scl::CSize& targetSize);
    // Design and target size 0 x 0: unscaled until sizes are set again.
    void resetSizes() { setSizes(scl::CSize(), scl::CSize()); }
    const scl::CSize& designSize() const { return m_designSize; }
    const scl::CSize& targetSize() const { return m_targetSize; }
    bool isScaled() const;
    // From the design size to the target size less the safe-area margins,
    // with an all-fixed rule.
    scl::CResizer getScaling() const;
    void resetSafeArea();
    void setSafeAreaMargins(int left, int top, int right, int bottom);
    scl::CTextOffsets safeAreaMargins() const { return {m_safeLeft, m_safeTop, m_safeRight, m_safeBottom}; }
    // Moves a control of the window by the left and top margins; true when
    // it moved.
    bool addSafeAreaOffset(scl::IWindow* window, scl::CPosition& position) const;

    int aspectTemplate() const { return m_aspectTemplate; }
    // Sets the current and the default template.
    void setAspectTemplate(int aspectTemplate);
    // The shape of the window's layout screen less the safe-area margins
    // (templates 1 to 9, nearest ratio, the lower id on a tie); without
    // margins the default template: "16x9" on a phone, else "4x3".
    void detectAspectTemplate(scl::IWindow* window);
    // The template's name and long-over-short ratio; "4x3" and 4/3 for an id
    // outside 1 to 8.
    static hol::base::CStringUtf8 aspectTemplateNameOf(int id);
    static double aspectRatioOf(int id);
    hol::base::CStringUtf8 aspectTemplateName() const { return aspectTemplateNameOf(m_aspectTemplate); }
    // The current template's ratio, 1.775 for "16x9" on a phone.
    double aspectRatio() const;
    // The template of a shape (9 when a side is 0 or less).
    static int aspectTemplateOfSize(const scl::CSize& size, bool phone);
    // Whether this loader reads for a phone (the default template and the
    // "16x9" ratio differ there): the process-wide skins idiom unless set
    // for this loader.
    void setPhoneIdiom(bool phone) { m_phoneIdiom = phone; }
    bool isPhoneIdiom() const { return m_phoneIdiom.value_or(isSkinsPhoneIdiom()); }
    int defaultAspectTemplateValue() const { return m_defaultAspectTemplate; }
    void setDefaultAspectTemplateValue(int aspectTemplate) { m_defaultAspectTemplate = aspectTemplate; }

    // ---- attributes at a path: false when the element or attribute is absent
    bool getAttribute(const hol::base::CStringUtf8& path, const hol::base::CStringUtf8& name,
                      hol::base::CStringUtf8& value) const;
    // Read as atoi does: leading blanks, a sign, the leading digits.
    bool getIntAttribute(const hol::base::CStringUtf8& path, const hol::base::CStringUtf8& name,
                         int& value) const;
    // "true" or "false" in any ASCII case; any other text answers false and
    // leaves the value alone.
    bool getBoolAttribute(const hol::base::CStringUtf8& path, const hol::base::CStringUtf8& name,
                          bool& value) const;
    // Every attribute of the element, read as atoi does.
    bool loadIntAttributes(const hol::base::CStringUtf8& path,
                           std::map<hol::base::CStringUtf8, int>& values) const;
    bool isChildCapitalized(const hol::base::CStringUtf8& path,
                            const hol::base::CStringUtf8& childName) const;
    // The same answer, under the name the table skin's readers use beside
    // applyCapitalize: the child's capitalize="true"; false without the
    // child or the attribute. The element at the path must exist.
    bool loadCapitalize(const hol::base::CStringUtf8& path, const hol::base::CStringUtf8& childName) const
    {
        return isChildCapitalized(path, childName);
    }

    // ---- skin files
    // The lines of the file named by the element's "text" (CR before LF
    // dropped, empty and malformed lines skipped, a byte-order mark removed);
    // "main" goes to the main text.
    std::vector<hol::base::CStringUtf8> loadTextList(const hol::base::CStringUtf8& path,
                                                     hol::base::CStringUtf8& mainText) const;
    hol::base::CStringUtf8 elementSourcePath(const hol::base::CStringUtf8& path) const;
    // The whole file, relative to the skin root; EOSError with the
    // translated "res-loader.error.resource-file-not-found" and the name.
    int32_t loadResToBuffer(QByteArray& buffer, const hol::base::CStringUtf8& name) const;
    hol::base::CStringUtf8 getImageFullPath(const hol::base::xml::CXmlElem& element, bool useOverrides) const;

    // ---- steps every control loader shares, in the order a loader runs them
    // The element at the path (EElementNotFound when it is missing, before
    // anything is read into the control), its "pos" over the default
    // position moved by the parent's safe area, and, when withTabStop is
    // set, the no-tab-stop bit added to the style for tabStop="false".
    hol::base::xml::CXmlElem beginControl(scl::IWindow* parent, const hol::base::CStringUtf8& path,
                                          scl::CPosition& position, int& style,
                                          bool withTabStop = true) const;
    // The control's "resize" (its own or the nearest enclosing one) to
    // setResizeParams and only then "resize-alt" to setAltResizeParams.
    // Answers the last rule read, the default one when none was.
    static scl::CResizeParams applyResizeRules(const hol::base::xml::CXmlElem& element,
                                               scl::IControl& control);
    // Shows the created control unless the style has the hidden bit or the
    // element's "visible" is "false"; hides it otherwise.
    void applyVisibility(scl::IWindow& window, int style, const hol::base::CStringUtf8& path) const;
    // The element's "offset" (scaled) as the window's text offsets, which
    // are its style-sheet margins, and as its design offsets.
    void applyTextOffsets(const hol::base::xml::CXmlElem& element, scl::IWindow& window) const;
    // The image element's "hasHot": "true" adds the hot-image and hot bits
    // (0x8, 0x2) to the style, any other value removes both.
    static int applyHasHot(const hol::base::xml::CXmlElem& image, int style);
    // Rows of a combo box's or date picker's state strip: 2, plus one with
    // the disabled image (0x20), plus one with the hot image (0x8).
    static int stateRowCount(int style);

    // ---- control loaders: position, fonts, tab stop, state images, rules,
    // create and visibility from the control's element. A path the document
    // lacks throws EElementNotFound; missing images, fonts and rules keep
    // their defaults.
    void loadButtonControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                           const hol::base::CStringUtf8& caption, scl::IButton* button,
                           const hol::base::CStringUtf8& secondCaption = hol::base::CStringUtf8(),
                           bool loadImages = true) const;
    void loadCheckBoxControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                             const hol::base::CStringUtf8& text, scl::ICheckBox* checkBox) const;
    // A width or height the pos leaves open comes from the image, which is
    // loaded at the control's size (the loader's sizes are put back after).
    void loadStaticControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                           const hol::base::CStringUtf8& text, scl::IStatic* control);
    // The element's "pos" is required; only visible="true" shows it.
    void loadStaticNodeControl(scl::IWindow* parent, int controlId, const hol::base::xml::CXmlElem& element,
                               int style, const hol::base::CStringUtf8& text, scl::IStatic* control) const;
    void loadHyperLinkControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                              const hol::base::CStringUtf8& text, scl::IHyperLink* link) const;
    void loadEditControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                         const hol::base::CStringUtf8& text, scl::IEdit* edit) const;
    // True when the element had both a pos and a font.
    bool loadGraphicsText(const hol::base::CStringUtf8& path, const hol::base::CStringUtf8& text,
                          scl::CGraphicsText& graphicsText) const;
    // The child's text, upper-cased when the child has capitalize="true".
    bool loadChildText(const hol::base::CStringUtf8& path, hol::base::CStringUtf8& text,
                       const hol::base::CStringUtf8& childName) const;

    template <typename THolder>
    void loadButton(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                    const hol::base::CStringUtf8& caption, const THolder& member,
                    const hol::base::CStringUtf8& secondCaption = hol::base::CStringUtf8(),
                    bool loadImages = true) const
    {
        loadButtonControl(parent, controlId, path, style, caption, heldControl(member), secondCaption, loadImages);
    }
    template <typename THolder>
    void loadCheckBox(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                      const hol::base::CStringUtf8& text, const THolder& member) const
    {
        loadCheckBoxControl(parent, controlId, path, style, text, heldControl(member));
    }
    template <typename THolder>
    void loadStatic(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                    const hol::base::CStringUtf8& text, const THolder& member)
    {
        loadStaticControl(parent, controlId, path, style, text, heldControl(member));
    }
    template <typename THolder>
    void loadStaticNode(scl::IWindow* parent, int controlId, const hol::base::xml::CXmlElem& element, int style,
                        const hol::base::CStringUtf8& text, const THolder& member) const
    {
        loadStaticNodeControl(parent, controlId, element, style, text, heldControl(member));
    }
    template <typename THolder>
    void loadHyperLink(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                       const hol::base::CStringUtf8& text, const THolder& member) const
    {
        loadHyperLinkControl(parent, controlId, path, style, text, heldControl(member));
    }
    template <typename THolder>
    void loadEdit(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                  const hol::base::CStringUtf8& text, const THolder& member) const
    {
        loadEditControl(parent, controlId, path, style, text, heldControl(member));
    }

    // ---- grids, track bars, status bars, rich edits, banners, combo boxes
    // and list boxes. Each reads its element as the basic loaders do; the
    // member wrappers below take the form member holding the control.
    // Header look, columns (column images shared within one load by
    // source), row colours, icons and metrics, the header style last.
    void loadGrid(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                  scl::CGrid* grid) const;
    template <typename THolder, typename = std::enable_if_t<!std::is_pointer_v<THolder>>>
    void loadGrid(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                  const THolder& member) const
    {
        loadGrid(parent, controlId, path, style, heldControl(member));
    }
    // The button loader, then the "type" of every "action" child as the
    // button's action types (the lists emptied first).
    void loadActionButtonControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path,
                                 int style, IActionButton* button) const;
    void loadTrackBarControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path,
                             int style, scl::ITrackBar* trackBar) const;
    void loadStatusBarControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path,
                              int style, scl::CStatusBar* statusBar) const;
    // Colour names: one colour of "colorset" per name, in their order, and
    // the row colours of "background_colors"; neither is read without
    // names. The colours replace those of an earlier load.
    void loadRichEditControlColors(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path,
                                   int style, scl::IRichEdit* richEdit,
                                   const std::vector<hol::base::CStringUtf8>& colorNames) const;
    // The colour names one by one, ended by a null.
    void loadRichEditControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path,
                             int style, scl::IRichEdit* richEdit, const char* firstColorName = nullptr,
                             ...) const;
    // Size from "img" where "pos" leaves it open, "params" or the parent's
    // "url" child for the page. Local pages must lie inside the skin folder.
    void loadBannerControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                           scl::IBanner* banner) const;
    void loadComboBoxControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path,
                             int style, scl::IComboBox* comboBox) const;
    // Item images and fonts only with the item-images bit 0x200.
    void loadListBoxControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path,
                            int style, scl::CListBox* listBox) const;

    // The named cells of the image list element at the path; an empty list
    // without it.
    void loadImageList(const hol::base::CStringUtf8& path, CIconList& list) const;
    // One colour per name from the element's "colorset" (opaque black for a
    // name it lacks or without "colorset").
    static void loadColorSetNode(const hol::base::xml::CXmlElem& element, std::vector<uint32_t>& colors,
                                 const std::vector<hol::base::CStringUtf8>& names);
    // "even" and "odd" of the element's "background_colors" (0 when absent).
    static std::pair<uint32_t, uint32_t> loadBackgroundColorsNode(const hol::base::xml::CXmlElem& element);
    // The same at a path: without the element one opaque black per name,
    // and (0, 0).
    void loadColorSet(const hol::base::CStringUtf8& path, std::vector<uint32_t>& colors,
                      const std::vector<hol::base::CStringUtf8>& names) const;
    void loadColorSet(const hol::base::CStringUtf8& path, std::vector<uint32_t>& colors,
                      const char* firstName = nullptr, ...) const;
    std::pair<uint32_t, uint32_t> loadBackgroundColors(const hol::base::CStringUtf8& path) const;

    template <typename THolder>
    void loadActionButton(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                          const THolder& member) const
    {
        loadActionButtonControl(parent, controlId, path, style, heldControl(member));
    }
    template <typename THolder>
    void loadTrackBar(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                      const THolder& member) const
    {
        loadTrackBarControl(parent, controlId, path, style, heldControl(member));
    }
    template <typename THolder>
    void loadStatusBar(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                       const THolder& member) const
    {
        loadStatusBarControl(parent, controlId, path, style, heldControl(member));
    }
    template <typename THolder>
    void loadRichEditColors(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path,
                            int style, const THolder& member,
                            const std::vector<hol::base::CStringUtf8>& colorNames) const
    {
        loadRichEditControlColors(parent, controlId, path, style, heldControl(member), colorNames);
    }
    // The colour names as further texts: loadRichEdit(..., m_chat, "player", "admin").
    template <typename THolder, typename... TNames>
    void loadRichEdit(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                      const THolder& member, const TNames&... colorNames) const
    {
        loadRichEditControlColors(parent, controlId, path, style, heldControl(member),
                                  std::vector<hol::base::CStringUtf8>{hol::base::CStringUtf8(colorNames)...});
    }
    template <typename THolder>
    void loadBanner(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                    const THolder& member) const
    {
        loadBannerControl(parent, controlId, path, style, heldControl(member));
    }
    template <typename THolder>
    void loadComboBox(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                      const THolder& member) const
    {
        loadComboBoxControl(parent, controlId, path, style, heldControl(member));
    }
    template <typename THolder>
    void loadListBox(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                     const THolder& member) const
    {
        loadListBoxControl(parent, controlId, path, style, heldControl(member));
    }

    // ---- date-time pickers, calendars, swipe views, info tips, progress bars
    // The picker's state strip (as a combo box's); its calendar pop-up's
    // style sheet from its "style-sheet", else the root's
    // "calendar-style-sheet" (Widgets only; an empty text applies none).
    void loadDateTimePickerControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path,
                                   int style, scl::IDateTimePicker* picker) const;
    // "caption": the navigation bar's "height" (scaled as a height by the
    // calendar's rule on a scaled loader; 0 hides the bar) and "color".
    void loadCalendarControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                             scl::CCalendar* calendar) const;
    // The page background sized as a static's ("img" or "imgm"; the pos's
    // open sides from the image) and the required "page-indicator/img" of
    // two rows. The loader's sizes and margins are the same afterwards,
    // also when a step throws.
    void loadSwipeViewControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                              scl::ISwipeView* swipeView);
    // The tip shows the form's text; the element gives place, font,
    // capitalization and background.
    void loadInfoTipControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                            const hol::base::CStringUtf8& text, scl::IInfoTip* tip) const;
    // "img" with hasState="true": two rows and the single-image bit 0x4000
    // removed; otherwise one row and the bit added. Without "img" the style
    // stays as the form gave it.
    void loadProgressBarControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path,
                                int style, scl::IProgressBar* bar) const;
    template <typename THolder>
    void loadDateTimePicker(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                            const THolder& member) const
    {
        loadDateTimePickerControl(parent, controlId, path, style, heldControl(member));
    }
    template <typename THolder>
    void loadSwipeView(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                       const THolder& member)
    {
        loadSwipeViewControl(parent, controlId, path, style, heldControl(member));
    }
    template <typename THolder>
    void loadInfoTip(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                     const hol::base::CStringUtf8& text, const THolder& member) const
    {
        loadInfoTipControl(parent, controlId, path, style, text, heldControl(member));
    }
    template <typename THolder>
    void loadProgressBar(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                         const THolder& member) const
    {
        loadProgressBarControl(parent, controlId, path, style, heldControl(member));
    }

    // ---- touch list views: background, cell and header-cell layouts.
    // A cell or header cell without "bg", or an "item" without "id", throws
    // before the list view is created.
    void loadTouchedListViewControl(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path,
                                    int style, scl::ITouchedListView* listView) const;
    template <typename THolder>
    void loadTouchedListView(scl::IWindow* parent, int controlId, const hol::base::CStringUtf8& path, int style,
                             const THolder& member) const
    {
        loadTouchedListViewControl(parent, controlId, path, style, heldControl(member));
    }
    // An empty name takes the element's "id" (required).
    void loadCellSubCell(const CTouchedListLoadContext& context, scl::CTouchedListCellDesc& cell,
                         const hol::base::xml::CXmlElem& element, const hol::base::CStringUtf8& name) const;
    void loadHeaderSubCell(const CTouchedListLoadContext& context, scl::CTouchedListHeaderCellDesc& header,
                           const hol::base::xml::CXmlElem& element, const hol::base::CStringUtf8& name) const;

    // ---- backgrounds
    // The active background theme of this loader's skin kind and the folder
    // (relative to the skin) its folders lie in; false when no theme applies.
    bool resolveBackgroundTheme(hol::base::CStringUtf8& theme, hol::base::CStringUtf8& folder) const;
    // The form's background image, a theme under it, the rules and the
    // manual-resize flag. Never throws for a missing image or theme.
    void loadFormBackground(const hol::base::CStringUtf8& path, scl::CFormBackground* background,
                            const hol::base::CStringUtf8& imageChild = "img") const;
    // The element's image child and its "resize" rule (a fixed one when none
    // is found); true when the image loaded.
    bool loadBackgroundImage(const hol::base::CStringUtf8& path, scl::CImage& image, scl::CResizeParams& rule,
                             const hol::base::CStringUtf8& imageChild = "img") const;

    // The scaling and safe-area margins, saved while a step changes them for
    // a while and put back on every way out ("gui/base/ResLoaderSavedScaling.h").
    class CSavedScaling;

private:
    // A background "img" (one cell) or "imgm" of the element into the
    // matrix. Sides the position leaves open come from the image's size
    // (scaled by the rule on a scaled loader), and the image is loaded from
    // its own size to the control's; the loader's sizes and margins are put
    // back afterwards, also when the load throws.
    void loadImageSizedToControl(const hol::base::xml::CXmlElem& element, const scl::CResizeParams& rule,
                                 scl::CPosition& position, scl::CImageMatrix& images);
    // The file name of a theme's image element: its source under the
    // theme's folder. Empty without "src".
    hol::base::CStringUtf8 themedImageFileName(const hol::base::xml::CXmlElem& image,
                                               const hol::base::CStringUtf8& folder,
                                               const hol::base::CStringUtf8& theme) const;
    // firstReserved: the list also has an unnamed cell (header cell), which
    // keeps the first layout.
    void loadCellDesc(const CTouchedListLoadContext& context, const hol::base::xml::CXmlElem& element,
                      bool firstReserved) const;
    void loadHeaderCellDesc(const CTouchedListLoadContext& context, const hol::base::xml::CXmlElem& element,
                            bool firstReserved) const;
    void loadListBackgroundTheme(scl::ITouchedListView* listView, const hol::base::xml::CXmlElem& element) const;

    hol::base::xml::CXmlElem resolve(const hol::base::CStringUtf8& path, bool mustExist) const;
    void scalePosition(const hol::base::xml::CXmlElem& positionElement, scl::CPosition& position) const;
    void replaceDocument(std::unique_ptr<TiXmlDocument> document);

    const IResDataProvider* m_provider;
    const INLSTagProvider* m_tagProvider;
    std::unique_ptr<TiXmlDocument> m_document;
    int m_aspectTemplate = 0;
    int m_defaultAspectTemplate = 0;
    std::optional<bool> m_phoneIdiom;
    scl::CSize m_designSize;
    scl::CSize m_targetSize;
    int m_safeLeft = 0;
    int m_safeTop = 0;
    int m_safeRight = 0;
    int m_safeBottom = 0;
};

} // namespace Zavez::gui
