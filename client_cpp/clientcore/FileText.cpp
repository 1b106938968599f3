#include "clientcore/FileText.h"

#include <QFile>

namespace Zavez::cc
{

hol::base::CStringUtf8 readFileText(const hol::base::CStringUtf8& path)
{
    QFile file(QString::fromUtf8(path.c_str()));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return hol::base::CStringUtf8();
    const QByteArray bytes = file.readAll();
    return hol::base::CStringUtf8(bytes.constData());
}

} // namespace Zavez::cc
