#include "valuetext/StringBundle.h"

#include "TestSupport.h"

#include "hol/base/Exception.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using valuetexttest::CReports;
using valuetexttest::logCount;

// The translation record as the bundle sees it: two texts.
struct STranslation
{
    CStringUtf8 key;
    CStringUtf8 value;
};

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries entries(const Zavez::CStringBundle& bundle)
{
    std::vector<STranslation> records{{"stale", "stale"}};
    bundle.getTranslations(records);
    Entries result;
    for (const auto& record : records)
    {
        result.emplace_back(std::string(record.key.begin(), record.key.end()),
                            std::string(record.value.begin(), record.value.end()));
    }
    return result;
}

std::string fixture(const char* name)
{
    return std::string(ZAVEZ_TEST_DATA_DIR) + "/valuetext/" + name;
}

CStringUtf8 bytes(const std::string& text)
{
    CStringUtf8 result;
    result.appendBytes(text.data(), text.data() + text.size());
    return result;
}

std::string str(const CStringUtf8& text)
{
    return std::string(text.begin(), text.end());
}

// Every line rule and escape of the translation file, read from a real file.
TEST(StringBundle, LoadsTheFixtureFile)
{
    CReports reports;
    const std::string path = fixture("strings.txt");
    const size_t loading = logCount("Loading strings bundle from: " + path);
    const size_t loaded = logCount("Loaded strings bundle from: " + path);
    const size_t duplicates = logCount("Duplicate key in Strings bundle found; ignored: dup");
    const size_t encoding = logCount("Encoding error at line 12: \"bad.escape:=caf\\\xC3\xA9\"");

    Zavez::CStringBundle bundle;
    bundle.setString("before", "dropped by the load");
    bundle.loadFromFile(path.c_str());

    const Entries expected = {
        {"bom.key", "First line"},
        {"plain", "Hello, world"},
        {"two.separators", "a:=b"},
        {"blank.before ", "x"},
        {"blank.after", " y "},
        {"no.separator", ""},
        {"", "empty key"},
        {"#hash", "not a comment"},
        {"escapes", std::string("a=b\\c\nd\te\vf\rgqh")},
        {"dup", "first"},
        {"crlf", "windows"},
        {"greeting", "Hello"},
        {"greeting.de", "Hallo"},
        {"unicode", "Gr\xC3\xBC\xC3\x9F"
                    "e \xE2\x82\xAC"},
        {"last", "no line feed"},
    };
    EXPECT_EQ(expected, entries(bundle));

    EXPECT_EQ(loading + 1, logCount("Loading strings bundle from: " + path));
    EXPECT_EQ(loaded + 1, logCount("Loaded strings bundle from: " + path));
    EXPECT_EQ(duplicates + 1, logCount("Duplicate key in Strings bundle found; ignored: dup"));
    EXPECT_EQ(encoding + 1, logCount("Encoding error at line 12: \"bad.escape:=caf\\\xC3\xA9\""));

    const auto sent = reports.sent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(CStringUtf8("Encoding error"), sent[0].message);
    EXPECT_EQ(hol::base::CSentryEvent::LevelError, sent[0].level);
    const auto* line = valuetexttest::findExtra(sent[0], "line");
    ASSERT_NE(nullptr, line);
    EXPECT_TRUE(line->isNumber);
    EXPECT_EQ(12, line->number);
    const auto* text = valuetexttest::findExtra(sent[0], "text");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(CStringUtf8("bad.escape:=caf\\\xC3\xA9"), text->text);
}

TEST(StringBundle, EmptyFileGivesNoEntries)
{
    const std::string path = fixture("empty.txt");
    const size_t loaded = logCount("Loaded strings bundle from: " + path);
    Zavez::CStringBundle bundle;
    bundle.setString("a", "b");
    bundle.loadFromFile(path.c_str());
    EXPECT_TRUE(entries(bundle).empty());
    EXPECT_EQ(loaded + 1, logCount("Loaded strings bundle from: " + path));
}

TEST(StringBundle, MissingFileThrowsAndLeavesTheBundleEmpty)
{
    Zavez::CStringBundle bundle;
    bundle.setString("a", "b");
    EXPECT_THROW(bundle.loadFromFile(fixture("no-such-strings.txt").c_str()), hol::base::EOSError);
    EXPECT_TRUE(entries(bundle).empty());
}

// A line that is not valid UTF-8 is logged, reported and skipped; the lines
// after it still load. On the first line that holds for the part after a
// byte-order mark too.
TEST(StringBundle, InvalidLinesAreSkipped)
{
    struct SCase
    {
        std::vector<std::string> lines;
        size_t badIndex;
        Entries expected;
    };
    const SCase cases[] = {
        {{"a:=1", "b:=2", "c:=3", "bad:=\xC3(", "d:=4", "e:=5"},
         3,
         {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}}},
        {{"\xEF\xBB\xBF"
          "k\xFF:=x",
          "d:=4"},
         0,
         {{"d", "4"}}},
        {{"\xEF\xBB\xBF"
          "k:=\xE2\x82",
          "d:=4"},
         0,
         {{"d", "4"}}},
        {{"a:=1", "key\x80:=fine"}, 1, {{"a", "1"}}},
        // Overlong forms, surrogates and values above U+10FFFF are broken
        // bytes too, in the line and in its report.
        {{"a:=1", "dot:=\xC0\xAE", "d:=4"}, 1, {{"a", "1"}, {"d", "4"}}},
        {{"sur:=\xED\xA0\x80", "d:=4"}, 0, {{"d", "4"}}},
        {{"a:=1", "big:=\xF4\x90\x80\x80"}, 1, {{"a", "1"}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.badIndex);
        CReports reports;
        const std::string prefix = "Encoding error at line " + std::to_string(c.badIndex) + ": \"";
        const size_t before = logCount(prefix);
        std::vector<CStringUtf8> lines;
        for (const auto& line : c.lines)
        {
            lines.push_back(bytes(line));
        }
        Zavez::CStringBundle bundle;
        bundle.loadFromLines(lines);
        EXPECT_EQ(c.expected, entries(bundle));
        EXPECT_EQ(before + 1, logCount(prefix));
        const auto sent = reports.sent();
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ(CStringUtf8("Encoding error"), sent[0].message);
        const auto* line = valuetexttest::findExtra(sent[0], "line");
        ASSERT_NE(nullptr, line);
        EXPECT_EQ(static_cast<int64_t>(c.badIndex), line->number);
        const auto* text = valuetexttest::findExtra(sent[0], "text");
        ASSERT_NE(nullptr, text);
        // The report carries the line with its broken bytes replaced, so it is
        // valid text itself.
        EXPECT_TRUE(text->text.isValid());
    }
}

// The byte-order mark counts only at the very start of the first line.
TEST(StringBundle, ByteOrderMarkOnlyOnTheFirstLine)
{
    Zavez::CStringBundle bundle;
    bundle.loadFromLines({"\xEF\xBB\xBF", "\xEF\xBB\xBF"
                                          "k:=v"});
    EXPECT_EQ((Entries{{"\xEF\xBB\xBF"
                        "k",
                        "v"}}),
              entries(bundle));
}

TEST(StringBundle, LooksUpWithTheLanguageSuffixFirst)
{
    Zavez::CStringBundle bundle;
    bundle.loadFromLines({"greeting:=Hello", "greeting.de:=Hallo", "only.de:=Nur", "de:=Suffix alone"});

    EXPECT_EQ(CStringUtf8("Hallo"), bundle.findString("greeting", "de"));
    EXPECT_EQ(CStringUtf8("Hello"), bundle.findString("greeting", "fr"));
    EXPECT_EQ(CStringUtf8("Hello"), bundle.findString("greeting", ""));
    EXPECT_EQ(CStringUtf8("Nur"), bundle.findString("only", "de"));
    EXPECT_EQ(CStringUtf8("only"), bundle.findString("only", ""));
    EXPECT_EQ(CStringUtf8("Nur"), bundle.findString("only.de", ""));
    // The suffix is never tried alone.
    EXPECT_EQ(CStringUtf8("x"), bundle.findString("x", "de"));
    EXPECT_TRUE(bundle.containsKey("greeting", "fr"));
    EXPECT_TRUE(bundle.containsKey("only", "de"));
    EXPECT_FALSE(bundle.containsKey("only", "fr"));
    EXPECT_FALSE(bundle.containsKey("", "de"));
    EXPECT_FALSE(bundle.containsKey("absent", ""));

    // An absent key answers itself; the answer is a copy that outlives the
    // temporary key it was asked with.
    const CStringUtf8 answer = bundle.findString(CStringUtf8("an.absent.key.long.enough.for.the.heap"), "de");
    EXPECT_EQ(CStringUtf8("an.absent.key.long.enough.for.the.heap"), answer);
    CStringUtf8 text = bundle.findString("greeting", "de");
    bundle.clear();
    EXPECT_EQ(CStringUtf8("Hallo"), text);
}

TEST(StringBundle, ChecksumRunsOverKeysAndTextsInOrder)
{
    Zavez::CStringBundle bundle;
    EXPECT_EQ(0u, bundle.getChecksum());

    bundle.loadFromLines({"ab:=cd", "k:=v"});
    const std::string joined = "abcdkv";
    const uint32_t expected =
        static_cast<uint32_t>(::crc32(0L, reinterpret_cast<const Bytef*>(joined.data()), joined.size()));
    EXPECT_EQ(expected, bundle.getChecksum());
    EXPECT_EQ(expected, bundle.getChecksum());

    Zavez::CStringBundle moved;
    moved.loadFromLines({"a:=bcd", "k:=v"});
    EXPECT_EQ(expected, moved.getChecksum());

    Zavez::CStringBundle reordered;
    reordered.loadFromLines({"k:=v", "ab:=cd"});
    EXPECT_NE(expected, reordered.getChecksum());

    bundle.setString("k", "w");
    EXPECT_NE(expected, bundle.getChecksum());
    bundle.setString("k", "v");
    EXPECT_EQ(expected, bundle.getChecksum());
}

// Every escape is written so that loading the file text back gives the same
// entries, a carriage return included.
TEST(StringBundle, FileTextRoundTrips)
{
    Zavez::CStringBundle bundle;
    bundle.setString("eq", "a=b");
    bundle.setString("lines", "one\ntwo\rthree");
    bundle.setString("white", "tab\tvt\v end ");
    bundle.setString("slash", "c:\\dir\\");
    bundle.setString("plain", "Gr\xC3\xBC\xC3\x9F"
                              "e");
    bundle.setString("sep", ":=x");

    const std::string expected = "eq:=a\\=b\n"
                                 "lines:=one\\ntwo\\rthree\n"
                                 "white:=tab\\tvt\\v end \n"
                                 "slash:=c:\\\\dir\\\\\n"
                                 "plain:=Gr\xC3\xBC\xC3\x9F"
                                 "e\n"
                                 "sep:=:\\=x\n";
    EXPECT_EQ(expected, str(bundle.toText()));

    std::vector<CStringUtf8> lines;
    for (const CStringUtf8& line : bundle.toText().split("\n"))
    {
        if (!line.isEmpty())
        {
            lines.push_back(line);
        }
    }
    Zavez::CStringBundle reloaded;
    reloaded.loadFromLines(lines);
    EXPECT_EQ(entries(bundle), entries(reloaded));
    EXPECT_EQ(bundle.getChecksum(), reloaded.getChecksum());
}

TEST(StringBundle, SetAndRemoveSingleEntries)
{
    Zavez::CStringBundle bundle;
    bundle.loadFromLines({"a:=1", "b:=2", "c:=3"});
    const std::string text = str(bundle.toText());

    // setString stores the text as it is, without unescaping.
    bundle.setString("new", "raw\\n");
    bundle.setString("a", "one");
    EXPECT_EQ((Entries{{"a", "one"}, {"b", "2"}, {"c", "3"}, {"new", "raw\\n"}}), entries(bundle));
    EXPECT_EQ("a:=one\nb:=2\nc:=3\nnew:=raw\\\\n\n", str(bundle.toText()));

    bundle.removeKey("b");
    bundle.removeKey("absent");
    EXPECT_EQ((Entries{{"a", "one"}, {"c", "3"}, {"new", "raw\\n"}}), entries(bundle));
    EXPECT_EQ("a:=one\nc:=3\nnew:=raw\\\\n\n", str(bundle.toText()));
    EXPECT_NE(text, str(bundle.toText()));

    bundle.clear();
    EXPECT_TRUE(entries(bundle).empty());
    EXPECT_EQ("", str(bundle.toText()));
    EXPECT_EQ(0u, bundle.getChecksum());
}

TEST(StringBundle, LoadsRecordsWithTheFileRules)
{
    CReports reports;
    const size_t loading = logCount("Loading strings bundle from vector");
    const size_t loaded = logCount("Loaded strings bundle from vector");
    const size_t encoding = logCount("Encoding error at bad: \"x\\\xC3\xA9\"");

    Zavez::CStringBundle bundle;
    bundle.setString("old", "gone");
    const std::vector<STranslation> records = {
        {"a", "letter \\q and \\n"}, {"a", "second record of a key"}, {"bad", bytes("x\\\xC3\xA9")},
        {"broken", bytes("\xC3")},   {"b", "plain := text"},
    };
    bundle.loadFromTranslations(records);
    EXPECT_EQ((Entries{{"a", "letter q and \n"}, {"b", "plain := text"}}), entries(bundle));

    EXPECT_EQ(loading + 1, logCount("Loading strings bundle from vector"));
    EXPECT_EQ(loaded + 1, logCount("Loaded strings bundle from vector"));
    EXPECT_EQ(encoding + 1, logCount("Encoding error at bad: \"x\\\xC3\xA9\""));
    const auto sent = reports.sent();
    ASSERT_EQ(2u, sent.size());
    for (const auto& report : sent)
    {
        EXPECT_EQ(CStringUtf8("Encoding error by key"), report.message);
    }
    const auto* key = valuetexttest::findExtra(sent[0], "key");
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(CStringUtf8("bad"), key->text);
    const auto* text = valuetexttest::findExtra(sent[1], "text");
    ASSERT_NE(nullptr, text);
    EXPECT_TRUE(text->text.isValid());
}

TEST(StringBundle, UnescapesByTheFileRules)
{
    struct SCase
    {
        const char* raw;
        const char* text;
    };
    const SCase cases[] = {
        {"\\=", "="},
        {"\\\\", "\\"},
        {"\\n", "\n"},
        {"\\r", "\r"},
        {"\\t", "\t"},
        {"\\v", "\v"},
        {"\\q", "q"},
        {"\\ ", " "},
        {"end\\", "end"},
        {"\\\\n", "\\n"},
        {"no escapes", "no escapes"},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(CStringUtf8(c.text), Zavez::CStringBundle::unescape(c.raw)) << c.raw;
    }
    EXPECT_THROW(Zavez::CStringBundle::unescape("\\\xE2\x82\xAC"), hol::base::EAnsiEncodingException);
}

} // namespace
