#include "hol/base/xml/XmlParser.h"

#include "hol/base/Exception.h"

#include <string>

namespace hol::base::xml
{

namespace
{

[[noreturn]] void throwPathError(const char* what, const CStringUtf8& path)
{
    CStringUtf8 message("CXmlParser::path: ");
    message.append(what);
    message.append(" in '");
    message += path;
    message.append("'");
    throw EXmlPathError(message);
}

} // namespace

const char* CXmlParser::path(const CStringUtf8& path, const char* position, CStringUtf8& name,
                             CStringUtf8& attribute, CStringUtf8& value)
{
    name = CStringUtf8();
    attribute = CStringUtf8();
    value = CStringUtf8();

    const char* const end = path.end();
    const char* stop = position;
    while (stop != end && *stop != '[' && *stop != '/')
    {
        ++stop;
    }
    if (stop == position)
    {
        throwPathError("node name should be not empty", path);
    }
    name = CStringUtf8(position, static_cast<size_t>(stop - position));
    if (stop == end || *stop != '[')
    {
        return stop;
    }

    const char* attributeStart = stop + 1;
    const char* equals = attributeStart;
    while (equals != end && *equals != '=')
    {
        ++equals;
    }
    if (equals == end)
    {
        throwPathError("= expected", path);
    }
    if (equals == attributeStart)
    {
        throwPathError("attr name should be not empty", path);
    }
    attribute = CStringUtf8(attributeStart, static_cast<size_t>(equals - attributeStart));

    // Quotes let a value hold "]" and "/"; they are not part of the value.
    std::string text;
    bool quoted = false;
    for (const char* p = equals + 1; p != end; ++p)
    {
        const char c = *p;
        if (quoted)
        {
            if (c == '"')
            {
                quoted = false;
            }
            else
            {
                text.push_back(c);
            }
        }
        else if (c == ']')
        {
            value = CStringUtf8(text.data(), text.size());
            return p + 1;
        }
        else if (c == '"')
        {
            quoted = true;
        }
        else
        {
            text.push_back(c);
        }
    }
    if (quoted)
    {
        throwPathError("invalid escaping char \"", path);
    }
    throwPathError("] expected", path);
}

} // namespace hol::base::xml
