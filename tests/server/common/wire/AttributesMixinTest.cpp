#include "wire/AttributesMixin.h"

#include <gtest/gtest.h>

#include <string>

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;

std::string written(const CAttributesMixin& mixin)
{
    COutStream out(235);
    mixin.writeAttributes(out);
    EXPECT_EQ(static_cast<uint64_t>(out.bytesWritten()), mixin.attributesSize());
    return std::string(out.data() ? out.data() : "", static_cast<size_t>(out.bytesWritten()));
}

TEST(AttributesMixin, WireBytes)
{
    CAttributesMixin mixin;
    EXPECT_EQ(written(mixin), std::string("\x00", 1));
    mixin.attributes.emplace_back("a", "b");
    EXPECT_EQ(written(mixin), std::string("\x01\x01\x00"
                                          "a\x01\x00"
                                          "b",
                                          7));

    mixin.attributes.assign(200, {"k", "v"});
    const std::string many = written(mixin);
    EXPECT_EQ(many.substr(0, 2), "\xC8\x01");
    EXPECT_EQ(many.size(), 2u + 200 * 6);
}

TEST(AttributesMixin, ReadingReplacesThePairs)
{
    CAttributesMixin sent;
    sent.attributes = {{"x", "1"}};
    const std::string bytes = written(sent);
    CAttributesMixin target;
    target.attributes = {{"old", "a"}, {"old", "b"}};
    CInStream in(bytes.data(), bytes.size(), 235);
    target.readAttributes(in);
    EXPECT_FALSE(in.hasError());
    EXPECT_TRUE(target == sent);
}

TEST(AttributesMixin, EqualityIsOrdered)
{
    CAttributesMixin a;
    a.attributes = {{"game", "NL"}, {"seats", "6"}};
    CAttributesMixin b;
    b.attributes = {{"seats", "6"}, {"game", "NL"}};
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_TRUE(a == b);
    a = a;
    EXPECT_EQ(a.attributes.size(), 2u);
}

TEST(AttributesMixin, Texts)
{
    CAttributesMixin mixin;
    EXPECT_EQ(mixin.attributesToString(0), CStringUtf8("attributes=[]"));
    mixin.attributes = {{"game", "NL"}, {"seats", "6"}};
    EXPECT_EQ(mixin.attributesToString(0), CStringUtf8("attributes=[game:NL,seats:6]"));
    EXPECT_EQ(mixin.joinAttributes(CStringUtf8("; ")), CStringUtf8("game:NL; seats:6"));
    mixin.attributes = {{"a:b", "c,d"}};
    CStringUtf8 text("x");
    EXPECT_EQ(mixin.appendAttributesList(text), CStringUtf8("x[a:b:c,d]"));
}

TEST(AttributesMixin, TruncatedPairStopsTheRead)
{
    // Two pairs announced; the second one's key is cut off.
    const std::string bytes("\x02\x01\x00"
                            "a\x01\x00"
                            "b\x01\x00",
                            9);
    CAttributesMixin target;
    CInStream in(bytes.data(), bytes.size(), 235);
    target.readAttributes(in);
    EXPECT_TRUE(in.hasError());
    EXPECT_EQ(target.attributes.size(), 1u);
}

} // namespace
} // namespace Zavez
