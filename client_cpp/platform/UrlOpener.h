#pragma once

#include "hol/base/StringUtf8.h"

#include <QUrl>

#include <memory>

namespace Zavez::cc
{

// Hands a web address to the system's browser.
class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;
    virtual bool open(const QUrl& url) = 0;
};

// Replaces the process-wide opener (null: the system's browser again).
void setUrlOpener(std::shared_ptr<IUrlOpener> opener);

// Opens an http or https address; any other scheme, or a text that is not an
// address, is refused and logged. Answers whether the address was handed on.
bool openUrlInBrowser(const hol::base::CStringUtf8& url);

} // namespace Zavez::cc
