// Translated-string lookups through the skin and global dictionaries against
// the string bundles' own lookups on the same bundles, and local date texts
// against QDateTime::toString with the pattern derived once.
#include "support/BenchSupport.h"

#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinLS.h"
#include "valuetext/StringBundle.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CNLSDictionary;

constexpr int kSkinKeys = 600;
constexpr int kGlobalKeys = 3000;
// 1,000 iterations of 1,000 lookups: 10^6 per run.
constexpr int kLookups = 1000;
// 100 iterations of 100 date texts: 10^4 per run.
constexpr int kDates = 100;

class CStrings final : public Zavez::gui::CSkinLS
{
public:
    CNLSDictionary& skinDictionary() const override { return m_skin; }

private:
    mutable CNLSDictionary m_skin;
};

CStrings& strings()
{
    static CStrings s_strings;
    return s_strings;
}

// The same texts in bare bundles for the reference side.
Zavez::CStringBundle& skinBundle()
{
    static Zavez::CStringBundle s_bundle;
    return s_bundle;
}

Zavez::CStringBundle& globalBundle()
{
    static Zavez::CStringBundle s_bundle;
    return s_bundle;
}

std::vector<CStringUtf8> keys(const char* prefix, int count)
{
    std::vector<CStringUtf8> result;
    for (int i = 0; i < kLookups; ++i)
        result.push_back(CStringUtf8(prefix) + CStringUtf8::fromInt32((i * 7919) % count, 10));
    return result;
}

// "<prefix><n>:=<text> <n>" for every n, and a German text for every other n.
std::vector<CStringUtf8> bundleLines(const char* prefix, int count, const char* text, const char* german)
{
    std::vector<CStringUtf8> lines;
    for (int i = 0; i < count; ++i)
    {
        const CStringUtf8 n = CStringUtf8::fromInt32(i, 10);
        lines.push_back(CStringUtf8(prefix) + n + ":=" + text + " " + n);
        if (i % 2 == 0)
            lines.push_back(CStringUtf8(prefix) + n + ".de:=" + german + " " + n);
    }
    return lines;
}

void prepare()
{
    const std::vector<CStringUtf8> skinLines = bundleLines("dlg.skin.label-", kSkinKeys, "Skin text", "Skin-Text");
    const std::vector<CStringUtf8> globalLines =
        bundleLines("common-string.label-", kGlobalKeys, "Global text", "Globaler Text");
    skinBundle().loadFromLines(skinLines);
    globalBundle().loadFromLines(globalLines);
    {
        CNLSDictionary& skin = strings().skinDictionary();
        hol::base::system::CMutexLocker lock(skin.mutex());
        skin.bundle().loadFromLines(skinLines);
    }
    CNLSDictionary& global = CNLSDictionary::instance();
    hol::base::system::CMutexLocker lock(global.mutex());
    global.bundle().loadFromLines(globalLines);
}

enum EWhere
{
    wSkin,
    wGlobal,
    wMissing
};

std::vector<CStringUtf8> keysFor(EWhere where)
{
    switch (where)
    {
    case wSkin:
        return keys("dlg.skin.label-", kSkinKeys);
    case wGlobal:
        return keys("common-string.label-", kGlobalKeys);
    default:
        return keys("dlg.nowhere.label-", kGlobalKeys);
    }
}

void BM_Lookup_SkinLS(benchmark::State& state)
{
    const auto where = static_cast<EWhere>(state.range(0));
    const CStringUtf8 tag = state.range(1) != 0 ? "de" : "";
    strings().skinDictionary().setPrefix(tag);
    CNLSDictionary::instance().setPrefix(tag);
    const std::vector<CStringUtf8> wanted = keysFor(where);
    for (auto _ : state)
        for (const CStringUtf8& key : wanted)
            benchmark::DoNotOptimize(strings().getString(key));
}

// The bare bundles doing the same lookup: the skin's text when it has the
// key, else the global one (the key itself when neither has it).
void BM_Lookup_StringBundle(benchmark::State& state)
{
    const auto where = static_cast<EWhere>(state.range(0));
    const CStringUtf8 tag = state.range(1) != 0 ? "de" : "";
    const std::vector<CStringUtf8> wanted = keysFor(where);
    for (auto _ : state)
        for (const CStringUtf8& key : wanted)
            benchmark::DoNotOptimize(skinBundle().containsKey(key, tag)
                                         ? skinBundle().findString(key, tag)
                                         : globalBundle().findString(key, tag));
}

// Skin hit, global hit, miss; tag off and on.
void lookupArgs(benchmark::internal::Benchmark* b)
{
    for (int where : {wSkin, wGlobal, wMissing})
        for (int tag : {0, 1})
            b->Args({where, tag});
    b->Iterations(1000);
}
BENCHMARK(BM_Lookup_SkinLS)->Apply(lookupArgs);
BENCHMARK(BM_Lookup_StringBundle)->Apply(lookupArgs);

std::vector<CStringUtf8> dateTexts()
{
    std::vector<CStringUtf8> texts;
    for (int i = 0; i < kDates; ++i)
    {
        const QDateTime at =
            QDateTime(QDate(2026, 1, 1), QTime(8, 30, 15), Qt::UTC).addSecs(i * 86400LL * 3 + i * 977);
        texts.push_back(CStringUtf8(at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8().constData()));
    }
    return texts;
}

const char* const kHint = "d MMM";

void BM_FormatDate_SkinLS(benchmark::State& state)
{
    const std::vector<CStringUtf8> texts = dateTexts();
    for (auto _ : state)
        for (const CStringUtf8& text : texts)
            benchmark::DoNotOptimize(strings().formatDate(text, kHint));
}
BENCHMARK(BM_FormatDate_SkinLS)->Iterations(100);

void BM_FormatDate_QDateTime(benchmark::State& state)
{
    const QString pattern = QString::fromUtf8(Zavez::gui::CSkinLS::datePattern(kHint).c_str());
    std::vector<QDateTime> dates;
    for (const CStringUtf8& text : dateTexts())
        dates.push_back(QDateTime::fromString(QString::fromUtf8(text.c_str()), Qt::ISODate).toLocalTime());
    for (auto _ : state)
        for (const QDateTime& date : dates)
            benchmark::DoNotOptimize(date.toString(pattern));
}
BENCHMARK(BM_FormatDate_QDateTime)->Iterations(100);

} // namespace

int main(int argc, char** argv)
{
    // A zone with daylight saving, so the local conversion does real work.
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return bench::runComparison(
        argc, argv, prepare,
        [](const bench::CRatioReporter& r)
        {
            const char* const names[] = {"skin hit", "global hit", "miss"};
            for (int where = 0; where < 3; ++where)
                for (int tag = 0; tag < 2; ++tag)
                {
                    const std::string args =
                        "/" + std::to_string(where) + "/" + std::to_string(tag) + "/iterations:1000";
                    const std::string label = std::string("getString, ") + names[where] +
                                              (tag != 0 ? ", tag on" : ", tag off") + " (limit >= 0.33)";
                    r.printRatio(label.c_str(), "BM_Lookup_SkinLS" + args, "BM_Lookup_StringBundle" + args);
                }
            r.printRatio("formatDate with a hint (limit >= 0.25)", "BM_FormatDate_SkinLS/iterations:100",
                         "BM_FormatDate_QDateTime/iterations:100");
        });
}
