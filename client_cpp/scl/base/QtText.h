#pragma once

// Texts cross between the system's text type and Qt's as UTF-8 both ways.

#include "hol/base/StringUtf8.h"

#include <QByteArray>
#include <QString>

namespace Zavez::scl
{

inline QString toQString(const hol::base::CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.byteSize()));
}

inline hol::base::CStringUtf8 fromQString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return hol::base::CStringUtf8(bytes.constData(), bytes.size());
}

} // namespace Zavez::scl
