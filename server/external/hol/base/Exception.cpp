#include "hol/base/Exception.h"

#include "hol/base/detail/StrerrorResult.h"

#include <cerrno>
#include <cstring>

namespace hol::base
{

EException::EException(const char* message) : m_message(message)
{
    afterConstruct();
}

EException::EException(const CStringUtf8& message) : m_message(message)
{
    afterConstruct();
}

EException::~EException() = default;

const char* EException::what() const noexcept
{
    return m_message.c_str();
}

const CStringUtf8& EException::message() const
{
    return m_message;
}

// Every class whose message the thrower gives has the same two constructors.
#define HOL_GIVEN_MESSAGE_CTORS(Class, Name, Base)                                                           \
    Class::Name(const char* message) : Base(message)                                                         \
    {                                                                                                        \
        afterConstruct();                                                                                    \
    }                                                                                                        \
    Class::Name(const CStringUtf8& message) : Base(message)                                                  \
    {                                                                                                        \
        afterConstruct();                                                                                    \
    }

HOL_GIVEN_MESSAGE_CTORS(ELogicError, ELogicError, EException)
HOL_GIVEN_MESSAGE_CTORS(EInvalidArgument, EInvalidArgument, ELogicError)
HOL_GIVEN_MESSAGE_CTORS(EOSError, EOSError, EException)
HOL_GIVEN_MESSAGE_CTORS(EIncorrectVersionError, EIncorrectVersionError, EException)
HOL_GIVEN_MESSAGE_CTORS(EConversionException, EConversionException, EException)
HOL_GIVEN_MESSAGE_CTORS(net::ENetException, ENetException, EOSError)
HOL_GIVEN_MESSAGE_CTORS(xml::EXmlException, EXmlException, EException)
HOL_GIVEN_MESSAGE_CTORS(xml::EElementNotFound, EElementNotFound, EXmlException)
HOL_GIVEN_MESSAGE_CTORS(xml::EAttributeNotFound, EAttributeNotFound, EXmlException)
HOL_GIVEN_MESSAGE_CTORS(xml::EXmlPathError, EXmlPathError, EXmlException)
HOL_GIVEN_MESSAGE_CTORS(logging::ELoggingException, ELoggingException, EException)
HOL_GIVEN_MESSAGE_CTORS(config::EConfigException, EConfigException, EException)

#undef HOL_GIVEN_MESSAGE_CTORS

EEncodingException::EEncodingException(const char* message) : EException(message)
{
    afterConstruct();
}

#define HOL_FIXED_MESSAGE_CTOR(Class, Name, Base, text)                                                      \
    Class::Name() : Base(text)                                                                               \
    {                                                                                                        \
        afterConstruct();                                                                                    \
    }

HOL_FIXED_MESSAGE_CTOR(EAnsiEncodingException, EAnsiEncodingException, EEncodingException,
                       "CStringUtf8: ANSI encoding error.")
HOL_FIXED_MESSAGE_CTOR(EUtf8EncodingException, EUtf8EncodingException, EEncodingException,
                       "CStringUtf8: UTF-8 encoding error.")
HOL_FIXED_MESSAGE_CTOR(EInternalEncodingException, EInternalEncodingException, EEncodingException,
                       "CStringUtf8: Internal encoding error.")
HOL_FIXED_MESSAGE_CTOR(EUcs2EncodingException, EUcs2EncodingException, EEncodingException,
                       "CStringUtf8: UCS-2 encoding error.")
HOL_FIXED_MESSAGE_CTOR(EUcs4EncodingException, EUcs4EncodingException, EEncodingException,
                       "CStringUtf8: UCS-4 encoding error.")
HOL_FIXED_MESSAGE_CTOR(xml::EXmlNullNode, EXmlNullNode, EXmlException, "Access to Null Xml Node")

#undef HOL_FIXED_MESSAGE_CTOR

net::ENetStatusException::ENetStatusException(const char* text, int status)
    : ENetStatusException(CStringUtf8(text), status)
{
}

net::ENetStatusException::ENetStatusException(const CStringUtf8& text, int status)
    : ENetException(text + osErrorText(status)), m_status(status)
{
    afterConstruct();
}

int lastOSError() noexcept
{
    return errno;
}

CStringUtf8 osErrorText(int errorNumber)
{
    CStringUtf8 text("[errorCode=");
    text += CStringUtf8::fromInt32(errorNumber);
    text.append("] ");
    char buffer[1024] = {};
    const char* message = detail::strerrorMessage(::strerror_r(errorNumber, buffer, sizeof buffer), buffer);
    if (message)
        text.append(message);
    else
        text.append(" no description");
    return text;
}

void throwOSError(const CStringUtf8& description, int errorNumber)
{
    CStringUtf8 message(description);
    message.append(": ");
    message += osErrorText(errorNumber);
    throw EOSError(message);
}

} // namespace hol::base
