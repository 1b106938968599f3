#pragma once

// The skin loader: one skin's res.xml and how its elements become positions,
// resize rules and plain attribute values of forms and controls. Element
// names may have language variants ("btn-ok.de" beside "btn-ok"), tried
// before the plain name.
//
// GUI thread only; the loader holds no lock and must not be used while its
// skins manager parses a new document.

#include "scl/base/ControlText.h"
#include "scl/base/Position.h"
#include "scl/base/Resizer.h"

#include "hol/base/StringUtf8.h"
#include "hol/base/xml/XmlElem.h"

#include <map>
#include <memory>
#include <vector>

class QByteArray;
class TiXmlDocument;

namespace hol::base::logging
{
class CLogger;
}

namespace Zavez::scl
{
class CFont;
class CImage;
class CGradient;
class IWindow;
} // namespace Zavez::scl

namespace Zavez::gui
{

class IResDataProvider;
class INLSTagProvider;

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
// A skin colour text, trimmed: empty gives opaque black (0xff000000), else
// "#RRGGBB" or "#AARRGGBB"; any other text gives 0 (transparent).
uint32_t parseColor(const hol::base::CStringUtf8& text);
// A "gradient" element: a linear gradient (owned by the caller) from "start"
// to "final_stop" with the colour stops of "stops"; radial and conical ones
// give no object and their stops are not read. True.
bool parseGradient(const hol::base::xml::CXmlElem& element, std::unique_ptr<scl::CGradient>& gradient);

// One size variant of a font element (FontVariant.h).
struct CFontVariant;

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
    // The declared size of the image element at the path (imageElementSize).
    bool loadSizedImage(const hol::base::CStringUtf8& path, scl::CSize& size) const;
    // Loads the file named by the image child of the element at the path
    // (language variant first), scaled from the design to the target size
    // when the loader is scaled. False when the element, its file or the
    // picture is missing; the image is then left as it was.
    bool loadImage(const hol::base::CStringUtf8& path, scl::CImage& image,
                   const hol::base::CStringUtf8& childName = "img") const;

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
    // The user-interface idiom is the application's to know: it tells the
    // loader whether this is a phone (the default template and the "16x9"
    // ratio differ there).
    void setPhoneIdiom(bool phone) { m_phoneIdiom = phone; }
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

private:
    hol::base::xml::CXmlElem resolve(const hol::base::CStringUtf8& path, bool mustExist) const;
    void scalePosition(const hol::base::xml::CXmlElem& positionElement, scl::CPosition& position) const;
    void replaceDocument(std::unique_ptr<TiXmlDocument> document);

    const IResDataProvider* m_provider;
    const INLSTagProvider* m_tagProvider;
    std::unique_ptr<TiXmlDocument> m_document;
    int m_aspectTemplate = 0;
    int m_defaultAspectTemplate = 0;
    bool m_phoneIdiom = false;
    scl::CSize m_designSize;
    scl::CSize m_targetSize;
    int m_safeLeft = 0;
    int m_safeTop = 0;
    int m_safeRight = 0;
    int m_safeBottom = 0;
};

} // namespace Zavez::gui
