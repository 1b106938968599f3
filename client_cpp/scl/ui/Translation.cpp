#include "scl/ui/Translation.h"

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{
const ITranslationSource* g_translationSource = nullptr;
}

void setTranslationSource(const ITranslationSource* source)
{
    g_translationSource = source;
}

const ITranslationSource* translationSource()
{
    return g_translationSource;
}

CStringUtf8 translate(const CStringUtf8& key)
{
    return g_translationSource ? g_translationSource->translate(key) : key;
}

bool hasTranslation(const CStringUtf8& key)
{
    return g_translationSource && g_translationSource->containsKey(key);
}

CStringUtf8 languageTag()
{
    return g_translationSource ? g_translationSource->languageTag() : CStringUtf8();
}

CStringUtf8 numberLocaleName()
{
    CStringUtf8 tag = languageTag();
    return tag.isEmpty() ? CStringUtf8("en") : tag;
}

} // namespace Zavez::scl
