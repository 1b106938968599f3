// The skin loader's files: the document itself, text lists and other skin
// files read whole.
#include "gui/base/NLSDictionary.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"

#include "hol/base/Exception.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <tinyxml.h>

#include <cstring>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

[[noreturn]] void throwResourceFileNotFound(const CStringUtf8& name)
{
    CStringUtf8 message = CNLSDictionary::translate("res-loader.error.resource-file-not-found");
    message += name;
    throw hol::base::EOSError(message);
}

// The parser's own words for a file it could not read, so that callers see
// one form of message whatever failed.
[[noreturn]] void throwDocumentError(const char* description)
{
    CStringUtf8 message(description);
    message.append(" at row 0 col 0");
    throw hol::base::xml::EXmlException(message);
}

bool startsWithByteOrderMark(const char* first, const char* last)
{
    return last - first >= 3 && std::memcmp(first, "\xEF\xBB\xBF", 3) == 0;
}

} // namespace

void CResLoader::loadFile(const CStringUtf8& fullPath)
{
    QFile file(QString::fromUtf8(fullPath.c_str(), static_cast<int>(fullPath.byteSize())));
    if (!file.open(QIODevice::ReadOnly))
        throwDocumentError("Failed to open file");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throwDocumentError("Failed to open file");
    if (!CStringUtf8::isValidUtf8(bytes.constData(), static_cast<size_t>(bytes.size())))
        throwDocumentError("Error document is not valid UTF-8");
    loadText(CStringUtf8(bytes.constData(), bytes.size()));
}

void CResLoader::loadText(const CStringUtf8& text)
{
    auto document = std::make_unique<TiXmlDocument>();
    hol::base::xml::parseDocument(*document, text);
    replaceDocument(std::move(document));
}

int32_t CResLoader::loadResToBuffer(QByteArray& buffer, const CStringUtf8& name) const
{
    const int32_t size = m_provider->getFileSize(name);
    if (size == -1)
        throwResourceFileNotFound(name);
    buffer = QByteArray();
    QByteArray data;
    if (!m_provider->readFile(name, data))
        throwResourceFileNotFound(name);
    buffer = std::move(data);
    return static_cast<int32_t>(buffer.size());
}

std::vector<CStringUtf8> CResLoader::loadTextList(const CStringUtf8& path, CStringUtf8& mainText) const
{
    mainText = CStringUtf8();
    const CXmlElem element = getNode(path);
    if (element.hasAttribute("main"))
        mainText = element.attribute("main").value();
    CStringUtf8 name = element.attribute("text").value();
    if (name.isEmpty() || (name.c_str()[0] != '/' && name.c_str()[0] != '\\'))
    {
        // A relative name lies in the element's source folder; "." in front
        // of an absolute folder keeps it under the skin root.
        const CStringUtf8 folder = elementSourcePath(path);
        CStringUtf8 full;
        if (!folder.isEmpty() && (folder.c_str()[0] == '/' || folder.c_str()[0] == '\\'))
            full.appendAscii('.');
        full += folder;
        full += name;
        name = std::move(full);
    }

    QByteArray bytes;
    loadResToBuffer(bytes, name);
    std::vector<CStringUtf8> lines;
    const char* first = bytes.constData();
    const char* const end = first + bytes.size();
    while (first <= end)
    {
        const char* lineFeed =
            static_cast<const char*>(std::memchr(first, '\n', static_cast<size_t>(end - first)));
        const char* last = lineFeed != nullptr ? lineFeed : end;
        const char* next = last + 1;
        while (last != first && last[-1] == '\r')
            --last;
        if (startsWithByteOrderMark(first, last))
            first += 3;
        if (last != first && CStringUtf8::isValidUtf8(first, static_cast<size_t>(last - first)))
            lines.emplace_back(first, static_cast<size_t>(last - first));
        if (lineFeed == nullptr)
            break;
        first = next;
    }
    return lines;
}

} // namespace Zavez::gui
