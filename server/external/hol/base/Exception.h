#pragma once

#include "hol/base/StringUtf8.h"

#include <exception>

namespace hol::base
{

// Root of every exception of the system: one UTF-8 message, nothing else.
class EException : public std::exception
{
public:
    explicit EException(const char* message);
    explicit EException(const CStringUtf8& message);
    ~EException() override;

    const char* what() const noexcept override;
    virtual const CStringUtf8& message() const;

protected:
    // Called by every constructor of the tree once the message is stored: the
    // one place where the construction of any exception can be observed (a
    // breakpoint, or a replacement linked into a test). Empty in the library.
    void afterConstruct();

private:
    CStringUtf8 m_message;
};

class ELogicError : public EException
{
public:
    explicit ELogicError(const char* message);
    explicit ELogicError(const CStringUtf8& message);
};

class EInvalidArgument : public ELogicError
{
public:
    explicit EInvalidArgument(const char* message);
    explicit EInvalidArgument(const CStringUtf8& message);
};

// A failed operating-system call; throwOSError builds its message from a
// description and the system error text.
class EOSError : public EException
{
public:
    explicit EOSError(const char* message);
    explicit EOSError(const CStringUtf8& message);
};

class EIncorrectVersionError : public EException
{
public:
    explicit EIncorrectVersionError(const char* message);
    explicit EIncorrectVersionError(const CStringUtf8& message);
};

class EConversionException : public EException
{
public:
    explicit EConversionException(const char* message);
    explicit EConversionException(const CStringUtf8& message);
};

// Common base of the text encoding failures; never thrown itself.
class EEncodingException : public EException
{
protected:
    explicit EEncodingException(const char* message);
};

class EAnsiEncodingException : public EEncodingException
{
public:
    EAnsiEncodingException();
};

class EUtf8EncodingException : public EEncodingException
{
public:
    EUtf8EncodingException();
};

class EInternalEncodingException : public EEncodingException
{
public:
    EInternalEncodingException();
};

class EUcs2EncodingException : public EEncodingException
{
public:
    EUcs2EncodingException();
};

class EUcs4EncodingException : public EEncodingException
{
public:
    EUcs4EncodingException();
};

// The calling thread's errno.
int lastOSError() noexcept;
// "[errorCode=N] " followed by the system's message for N (" no description"
// when the system has none).
CStringUtf8 osErrorText(int errorNumber);
// Throws EOSError: description + ": " + osErrorText(errorNumber).
[[noreturn]] void throwOSError(const CStringUtf8& description, int errorNumber);

namespace net
{

class ENetException : public EOSError
{
public:
    explicit ENetException(const char* message);
    explicit ENetException(const CStringUtf8& message);
};

// A network failure with a status (mostly errno, sometimes a socket state);
// the message is the text immediately followed by osErrorText(status).
class ENetStatusException : public ENetException
{
public:
    ENetStatusException(const char* text, int status);
    ENetStatusException(const CStringUtf8& text, int status);

    int status() const noexcept { return m_status; }

private:
    int m_status;
};

} // namespace net

namespace xml
{

class EXmlException : public EException
{
public:
    explicit EXmlException(const char* message);
    explicit EXmlException(const CStringUtf8& message);
};

class EElementNotFound : public EXmlException
{
public:
    explicit EElementNotFound(const char* message);
    explicit EElementNotFound(const CStringUtf8& message);
};

class EAttributeNotFound : public EXmlException
{
public:
    explicit EAttributeNotFound(const char* message);
    explicit EAttributeNotFound(const CStringUtf8& message);
};

class EXmlPathError : public EXmlException
{
public:
    explicit EXmlPathError(const char* message);
    explicit EXmlPathError(const CStringUtf8& message);
};

// Any use of an empty XML handle: "Access to Null Xml Node".
class EXmlNullNode : public EXmlException
{
public:
    EXmlNullNode();
};

} // namespace xml

namespace logging
{

class ELoggingException : public EException
{
public:
    explicit ELoggingException(const char* message);
    explicit ELoggingException(const CStringUtf8& message);
};

} // namespace logging

namespace config
{

class EConfigException : public EException
{
public:
    explicit EConfigException(const char* message);
    explicit EConfigException(const CStringUtf8& message);
};

} // namespace config

} // namespace hol::base
