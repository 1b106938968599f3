#include "hol/base/Exception.h"
#include "hol/base/detail/StrerrorResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace hol::base;

// This test executable replaces the library's empty construction hook with one
// that records every call and the message stored at that moment.
namespace
{
std::vector<std::string> g_hookMessages;
}

void hol::base::EException::afterConstruct()
{
    g_hookMessages.emplace_back(message().c_str());
}

namespace
{

using Thrower = std::function<void()>;

template <typename E> bool caughtAs(const Thrower& thrower)
{
    try
    {
        thrower();
    }
    catch (const E&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
    return false;
}

// Every class of the tree, and the check that catches a throw through it.
const std::map<std::string, bool (*)(const Thrower&)>& catchers()
{
    static const std::map<std::string, bool (*)(const Thrower&)> all = {
        {"std::exception", &caughtAs<std::exception>},
        {"EException", &caughtAs<EException>},
        {"ELogicError", &caughtAs<ELogicError>},
        {"EInvalidArgument", &caughtAs<EInvalidArgument>},
        {"EOSError", &caughtAs<EOSError>},
        {"ENetException", &caughtAs<net::ENetException>},
        {"ENetStatusException", &caughtAs<net::ENetStatusException>},
        {"EIncorrectVersionError", &caughtAs<EIncorrectVersionError>},
        {"EConversionException", &caughtAs<EConversionException>},
        {"EEncodingException", &caughtAs<EEncodingException>},
        {"EAnsiEncodingException", &caughtAs<EAnsiEncodingException>},
        {"EUtf8EncodingException", &caughtAs<EUtf8EncodingException>},
        {"EInternalEncodingException", &caughtAs<EInternalEncodingException>},
        {"EUcs2EncodingException", &caughtAs<EUcs2EncodingException>},
        {"EUcs4EncodingException", &caughtAs<EUcs4EncodingException>},
        {"EXmlException", &caughtAs<xml::EXmlException>},
        {"EElementNotFound", &caughtAs<xml::EElementNotFound>},
        {"EAttributeNotFound", &caughtAs<xml::EAttributeNotFound>},
        {"EXmlPathError", &caughtAs<xml::EXmlPathError>},
        {"EXmlNullNode", &caughtAs<xml::EXmlNullNode>},
        {"ELoggingException", &caughtAs<logging::ELoggingException>},
        {"EConfigException", &caughtAs<config::EConfigException>},
    };
    return all;
}

struct TreeCase
{
    const char* name;
    Thrower thrower;
    std::string message;
    // The class itself and every base up to the root.
    std::set<std::string> ancestry;
};

std::vector<TreeCase> treeCases()
{
    const std::set<std::string> root = {"std::exception", "EException"};
    auto with = [&](std::initializer_list<const char*> more)
    {
        std::set<std::string> all = root;
        all.insert(more.begin(), more.end());
        return all;
    };
    const std::string status = osErrorText(EPIPE).c_str();
    return {
        {"EException", [] { throw EException("m"); }, "m", root},
        {"ELogicError", [] { throw ELogicError(CStringUtf8("logic")); }, "logic", with({"ELogicError"})},
        {"EInvalidArgument", [] { throw EInvalidArgument("arg"); }, "arg",
         with({"ELogicError", "EInvalidArgument"})},
        {"EOSError", [] { throw EOSError("os"); }, "os", with({"EOSError"})},
        {"ENetException", [] { throw net::ENetException(CStringUtf8("net")); }, "net",
         with({"EOSError", "ENetException"})},
        {"ENetStatusException", [] { throw net::ENetStatusException("send failed", EPIPE); },
         "send failed" + status, with({"EOSError", "ENetException", "ENetStatusException"})},
        {"EIncorrectVersionError", [] { throw EIncorrectVersionError("v"); }, "v",
         with({"EIncorrectVersionError"})},
        {"EConversionException", [] { throw EConversionException("c"); }, "c",
         with({"EConversionException"})},
        {"EAnsiEncodingException", [] { throw EAnsiEncodingException(); },
         "CStringUtf8: ANSI encoding error.", with({"EEncodingException", "EAnsiEncodingException"})},
        {"EUtf8EncodingException", [] { throw EUtf8EncodingException(); },
         "CStringUtf8: UTF-8 encoding error.", with({"EEncodingException", "EUtf8EncodingException"})},
        {"EInternalEncodingException", [] { throw EInternalEncodingException(); },
         "CStringUtf8: Internal encoding error.", with({"EEncodingException", "EInternalEncodingException"})},
        {"EUcs2EncodingException", [] { throw EUcs2EncodingException(); },
         "CStringUtf8: UCS-2 encoding error.", with({"EEncodingException", "EUcs2EncodingException"})},
        {"EUcs4EncodingException", [] { throw EUcs4EncodingException(); },
         "CStringUtf8: UCS-4 encoding error.", with({"EEncodingException", "EUcs4EncodingException"})},
        {"EXmlException", [] { throw xml::EXmlException("x"); }, "x", with({"EXmlException"})},
        {"EElementNotFound", [] { throw xml::EElementNotFound("e"); }, "e",
         with({"EXmlException", "EElementNotFound"})},
        {"EAttributeNotFound", [] { throw xml::EAttributeNotFound(CStringUtf8("a")); }, "a",
         with({"EXmlException", "EAttributeNotFound"})},
        {"EXmlPathError", [] { throw xml::EXmlPathError("p"); }, "p",
         with({"EXmlException", "EXmlPathError"})},
        {"EXmlNullNode", [] { throw xml::EXmlNullNode(); }, "Access to Null Xml Node",
         with({"EXmlException", "EXmlNullNode"})},
        {"ELoggingException", [] { throw logging::ELoggingException("l"); }, "l",
         with({"ELoggingException"})},
        {"EConfigException", [] { throw config::EConfigException(CStringUtf8("cfg")); }, "cfg",
         with({"EConfigException"})},
    };
}

} // namespace

TEST(ExceptionTree, EveryClassIsCaughtThroughExactlyItsBases)
{
    for (const TreeCase& c : treeCases())
    {
        for (const auto& [base, catches] : catchers())
            EXPECT_EQ(c.ancestry.count(base) == 1, catches(c.thrower)) << c.name << " caught as " << base;
    }
}

TEST(ExceptionTree, WhatAndMessageGiveTheSameTextAlsoAfterCopying)
{
    for (const TreeCase& c : treeCases())
    {
        try
        {
            c.thrower();
            ADD_FAILURE() << c.name << " not thrown";
        }
        catch (const EException& e)
        {
            EXPECT_EQ(c.message, e.what()) << c.name;
            EXPECT_EQ(c.message, e.message().c_str()) << c.name;
            const EException copy(e);
            EXPECT_STREQ(e.what(), copy.what()) << c.name;
        }
    }
}

TEST(ExceptionTree, EveryConstructorCallsTheHookOnceItsMessageIsStored)
{
    for (const TreeCase& c : treeCases())
    {
        g_hookMessages.clear();
        try
        {
            c.thrower();
        }
        catch (const EException&)
        {
        }
        // One call per constructor in the chain, from the root to the class.
        const size_t constructors = c.ancestry.size() - 1;
        const size_t calls = std::count(g_hookMessages.begin(), g_hookMessages.end(), c.message);
        EXPECT_EQ(constructors, calls) << c.name;
        EXPECT_EQ(constructors, g_hookMessages.size()) << c.name;
    }
}

TEST(ExceptionTree, NetStatusKeepsItsStatusAndAppendsTheErrorTextWithoutSeparator)
{
    const net::ENetStatusException fromText("CSimpleSocket::connect failed for 127.0.0.1:9", ECONNREFUSED);
    EXPECT_EQ(ECONNREFUSED, fromText.status());
    EXPECT_EQ(std::string("CSimpleSocket::connect failed for 127.0.0.1:9[errorCode=") +
                  std::to_string(ECONNREFUSED) + "] " + std::strerror(ECONNREFUSED),
              fromText.what());

    // A socket state passed as the status.
    const net::ENetStatusException fromState(CStringUtf8("checkConnect"), 6);
    EXPECT_EQ(6, fromState.status());
    EXPECT_EQ(std::string("checkConnect") + osErrorText(6).c_str(), fromState.what());
}

TEST(OsErrorText, StartsWithTheNumberAndCarriesTheSystemMessage)
{
    struct Case
    {
        int number;
        std::string prefix;
    };
    for (const Case& c : std::vector<Case>{{ENOENT, "[errorCode=2] "},
                                           {0, "[errorCode=0] "},
                                           {-5, "[errorCode=-5] "},
                                           {99999, "[errorCode=99999] "},
                                           {INT32_MIN, "[errorCode=-2147483648] "}})
    {
        const std::string text = osErrorText(c.number).c_str();
        ASSERT_EQ(0u, text.rfind(c.prefix, 0)) << text;
        // The platform words the message; whatever it is, something follows.
        EXPECT_GT(text.size(), c.prefix.size()) << text;
    }
    EXPECT_EQ(std::string("[errorCode=2] ") + std::strerror(ENOENT), osErrorText(ENOENT).c_str());
}

TEST(OsErrorText, ReadsBothFormsOfTheSystemCall)
{
    char buffer[] = "from buffer";
    char gnuMessage[] = "from library";
    // XSI form: 0 means the buffer holds the message, anything else failure.
    EXPECT_EQ(buffer, detail::strerrorMessage(0, buffer));
    EXPECT_EQ(nullptr, detail::strerrorMessage(EINVAL, buffer));
    EXPECT_EQ(nullptr, detail::strerrorMessage(-1, buffer));
    // GNU form: the returned pointer is the message, wherever it lives.
    EXPECT_EQ(gnuMessage, detail::strerrorMessage(static_cast<char*>(gnuMessage), buffer));
}

TEST(ThrowOSError, BuildsDescriptionColonAndErrorText)
{
    try
    {
        throwOSError(CStringUtf8("Open file '/no/such'"), ENOENT);
        FAIL() << "nothing thrown";
    }
    catch (const EOSError& e)
    {
        EXPECT_EQ(std::string("Open file '/no/such': [errorCode=2] ") + std::strerror(ENOENT), e.what());
    }
}

TEST(LastOSError, IsTheCallingThreadsErrno)
{
    errno = EACCES;
    EXPECT_EQ(EACCES, lastOSError());
    errno = 0;
    EXPECT_EQ(0, lastOSError());
}
