#include "scl/base/Font.h"

#include "scl/base/Assert.h"
#include "scl/base/QtText.h"

#include <QFont>
#include <QFontDatabase>
#include <QSet>
#include <QStringList>

#include <unordered_map>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

// A QFont with its resolved family; immutable once made, so fonts share it.
struct CBuiltFont
{
    QFont font;
    CStringUtf8 family;
};

namespace
{

// The installed families, read once: families installed later are not seen.
const QSet<QString>& installedFamilies()
{
    static const QSet<QString> families = []
    {
        const QStringList list = QFontDatabase().families();
        return QSet<QString>(list.begin(), list.end());
    }();
    return families;
}

bool isFamily(const QString& name)
{
    return installedFamilies().contains(name);
}

// "OpenSans-SemiBold" -> "Open Sans-Semi Bold".
QString splitJoinedWords(const QString& name)
{
    QString result;
    result.reserve(name.size() + 4);
    for (int i = 0; i < name.size(); ++i)
    {
        const QChar c = name.at(i);
        if (i > 0)
        {
            const QChar previous = name.at(i - 1);
            if (c.isLetter() && c == c.toUpper() && previous.isLetter() && previous == previous.toLower())
                result += QLatin1Char(' ');
        }
        result += c;
    }
    return result;
}

QString tidy(QString name)
{
    while (name.contains(QLatin1String("  ")))
        name.replace(QLatin1String("  "), QLatin1String(" "));
    return name.trimmed();
}

bool containsAny(const QString& name, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (name.contains(QLatin1String(word)))
            return true;
    return false;
}

void removeAll(QString& name, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        name.remove(QLatin1String(word));
}

struct CCandidate
{
    QString name;
    int weight = -1; // -1: the style flags decide
};

void stripStyleWords(CCandidate& candidate)
{
    QString& name = candidate.name;
    if (containsAny(name, {"Italic", "-Ita", "-It"}))
        removeAll(name, {"Italic", "-Ita", "-It"});
    else if (containsAny(name, {"Oblique", "-Obl", "-Ob"}))
        removeAll(name, {"Oblique", "-Obl", "-Ob"});
    else if (containsAny(name, {"Regular", "-Reg"}))
        removeAll(name, {"Regular", "-Reg"});
    name = tidy(name);
}

void stripWeightWords(CCandidate& candidate)
{
    struct CWeightWords
    {
        std::initializer_list<const char*> words;
        int weight;
    };
    static const CWeightWords table[] = {
        {{"Thin"}, 25},
        {{"ExtraLight", "Extra Light"}, 25},
        {{"Light"}, 25},
        {{"Medium"}, 50},
        {{"DemiBold", "Demi Bold", "Demi"}, 63},
        {{"ExtraBold", "Extra Bold"}, 75},
        {{"Bold"}, 75},
        {{"Black"}, 87},
    };
    for (const CWeightWords& entry : table)
    {
        if (containsAny(candidate.name, entry.words))
        {
            removeAll(candidate.name, entry.words);
            candidate.weight = entry.weight;
            break;
        }
    }
    candidate.name = tidy(candidate.name);
}

void stripBook(CCandidate& candidate)
{
    if (candidate.name.contains(QLatin1String("Book")))
    {
        candidate.name.remove(QLatin1String("Book"));
        candidate.name = tidy(candidate.name);
    }
}

struct CResolvedFace
{
    QString family;
    CStringUtf8 familyUtf8;
    int weight = -1;
};

// Strips weight and style words step by step until an installed family is
// met. Each step tries the name with the joined words split first, then as
// written, so a family whose own name has joined words ("DejaVu Sans") is
// never lost to the split.
CResolvedFace resolveFace(const QString& face)
{
    if (isFamily(face))
        return {face, fromQString(face), -1};
    std::vector<CCandidate> candidates{{splitJoinedWords(face), -1}};
    if (candidates.front().name != face)
        candidates.push_back({face, -1});
    if (isFamily(candidates.front().name))
        return {candidates.front().name, fromQString(candidates.front().name), -1};

    for (auto step : {stripStyleWords, stripWeightWords, stripBook})
    {
        for (CCandidate& candidate : candidates)
            step(candidate);
        for (const CCandidate& candidate : candidates)
            if (isFamily(candidate.name))
                return {candidate.name, fromQString(candidate.name), candidate.weight};
    }
    // Qt picks its own substitute for a name it does not know.
    const CCandidate& best = candidates.front();
    return {best.name, fromQString(best.name), best.weight};
}

// Resolved faces, process-wide: copies of a description (every cell of a
// grid has one) rebuild their QFont without walking the families again.
const CResolvedFace& resolvedFace(const CStringUtf8& face)
{
    static std::unordered_map<CStringUtf8, CResolvedFace> cache;
    auto it = cache.find(face);
    if (it != cache.end())
        return it->second;
    if (cache.size() >= 4096)
        cache.clear();
    return cache.emplace(face, resolveFace(toQString(face))).first->second;
}

// What shapes a QFont; colour and shadow do not.
struct CFontShape
{
    CStringUtf8 face;
    double pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int quality = 0;

    bool operator==(const CFontShape& other) const
    {
        return pointSize == other.pointSize && bold == other.bold && italic == other.italic &&
               underline == other.underline && quality == other.quality && face == other.face;
    }
};

struct CFontShapeHash
{
    size_t operator()(const CFontShape& shape) const
    {
        size_t h = static_cast<size_t>(shape.face.hash());
        h = h * 31 + std::hash<double>()(shape.pointSize);
        return h * 31 +
               static_cast<size_t>(shape.quality * 8 + shape.bold * 4 + shape.italic * 2 + shape.underline);
    }
};

std::shared_ptr<const CBuiltFont> buildFont(const CFontShape& shape)
{
    const CResolvedFace& face = resolvedFace(shape.face);
    const int weight = face.weight >= 0 ? face.weight : (shape.bold ? QFont::Bold : QFont::Normal);
    QFont font(face.family, static_cast<int>(shape.pointSize), weight, shape.italic);
    const int pixels = pointsToPixels(shape.pointSize);
    if (pixels > 0)
        font.setPixelSize(pixels);
    if (shape.underline)
        font.setUnderline(true);
    font.setStyleStrategy(shape.quality == 3 ? QFont::NoAntialias : QFont::PreferAntialias);
    return std::make_shared<const CBuiltFont>(CBuiltFont{font, face.familyUtf8});
}

// Built fonts, process-wide, with the last one looked up in front: the
// cells of a grid ask for the same shape one after another, and that check
// copies no text. Resizing makes new sizes, so the cache is bounded; a font
// in use outlives its entry.
const std::shared_ptr<const CBuiltFont>& builtFont(const CStringUtf8& face, double pointSize, bool bold,
                                                   bool italic, bool underline, int quality)
{
    static std::unordered_map<CFontShape, std::shared_ptr<const CBuiltFont>, CFontShapeHash> cache;
    static CFontShape lastShape;
    static std::shared_ptr<const CBuiltFont> last;
    if (last && pointSize == lastShape.pointSize && bold == lastShape.bold && italic == lastShape.italic &&
        underline == lastShape.underline && quality == lastShape.quality && face == lastShape.face)
        return last;
    const CFontShape shape{face, pointSize, bold, italic, underline, quality};
    auto it = cache.find(shape);
    if (it == cache.end())
    {
        if (cache.size() >= 1024)
            cache.clear();
        it = cache.emplace(shape, buildFont(shape)).first;
    }
    lastShape = shape;
    last = it->second;
    return last;
}

} // namespace

int pointsToPixels(double points)
{
    return static_cast<int>(points * 96.0 / 72.0);
}

double pixelsToPoints(int pixels)
{
    return pixels * 72.0 / 96.0;
}

CFont::CFont() : d(new SDescription)
{
    d->face = "Arial";
    d->baseFace = d->face;
}

CFont::CFont(const CStringUtf8& face, bool bold, bool italic, bool underline, int quality, double pointSize,
             uint32_t color, const CResizeParams& resize, const CResizeParams& resizeAlt)
    : d(new SDescription)
{
    d->face = face;
    d->baseFace = face;
    d->pointSize = pointSize;
    d->bold = bold;
    d->italic = italic;
    d->underline = underline;
    d->quality = quality;
    d->color = color;
    d->resize = resize;
    d->resizeAlt = resizeAlt;
    d->designPointSize = pointSize;
}

CFont::CFont(const CFont& other) : d(other.d) {}

CFont& CFont::operator=(const CFont& other)
{
    if (this == &other)
        return *this;
    d = other.d;
    dropQFont();
    return *this;
}

CFont::~CFont() = default;

void CFont::fromQFont(const QFont& font)
{
    m_built = std::make_shared<const CBuiltFont>(CBuiltFont{font, fromQString(font.family())});
    SDescription& description = *d;
    description.face = m_built->family;
    description.baseFace = description.face;
    // A font set by points reads as one point less, as it always has.
    description.pointSize = font.pixelSize() > 0 ? pixelsToPoints(font.pixelSize()) : font.pointSizeF() - 1;
    description.bold = font.weight() > 57;
    description.italic = font.style() != QFont::StyleNormal;
    description.underline = font.underline();
    description.quality = 5;
    description.color = 0xff000000;
    description.shadowBlurRadius = 0;
    description.shadowColor = 0;
    description.shadowOffset = CPoint();
    description.designPointSize = description.pointSize;
}

void CFont::setFace(const CStringUtf8& face)
{
    if (face == shape().face)
        return;
    dropQFont();
    d->face = face;
    d->baseFace = face;
}

void CFont::setStyle(const CStringUtf8& style)
{
    const CStringUtf8 lower = style.toLower();
    CStringUtf8 face = shape().baseFace;
    if (!style.isEmpty() && lower.find(CStringUtf8("normal")) == lower.end() &&
        lower.find(CStringUtf8("regular")) == lower.end())
    {
        face += CStringUtf8(" ");
        face += style;
    }
    if (face.isEmpty() || face == shape().face)
        return;
    dropQFont();
    d->face = face;
}

void CFont::setPointSize(double points)
{
    if (points == shape().pointSize)
        return;
    dropQFont();
    d->pointSize = points;
}

void CFont::setBold(bool bold)
{
    if (bold == shape().bold)
        return;
    dropQFont();
    d->bold = bold;
}

void CFont::setItalic(bool italic)
{
    if (italic == shape().italic)
        return;
    dropQFont();
    d->italic = italic;
}

void CFont::setUnderline(bool underline)
{
    if (underline == shape().underline)
        return;
    dropQFont();
    d->underline = underline;
}

void CFont::setQuality(int quality)
{
    if (quality == shape().quality)
        return;
    dropQFont();
    d->quality = quality;
}

void CFont::setResize(const CResizeParams& rule)
{
    SDescription& description = *d;
    description.resize = rule;
    description.resizeAlt = rule;
}

void CFont::setResizeAlt(const CResizeParams& rule)
{
    d->resizeAlt = rule;
}

const QFont& CFont::qfont() const
{
    if (!m_built)
        createQFont();
    return m_built->font;
}

const CStringUtf8& CFont::family() const
{
    if (!m_built)
        createQFont();
    return m_built->family;
}

void CFont::createQFont() const
{
    SCL_ASSERT(m_built == nullptr);
    const SDescription& description = shape();
    m_built = builtFont(description.face, description.pointSize, description.bold, description.italic,
                        description.underline, description.quality);
}

} // namespace Zavez::scl
