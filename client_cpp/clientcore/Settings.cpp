#include "clientcore/Settings.h"

#include <cstring>

using hol::base::CStringUtf8;

namespace Zavez::cc
{

namespace
{

QString qkey(const CStringUtf8& key)
{
    return QString::fromUtf8(key.c_str());
}

// Qt's INI values come back as texts: "false" and "0" in any case read as
// false, as the application store's booleans do.
bool toBool(const QVariant& value)
{
    if (value.type() == QVariant::String || value.type() == QVariant::ByteArray)
    {
        const QString text = value.toString().trimmed();
        return !(text.isEmpty() || text == QLatin1String("0") ||
                 text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    return value.toBool();
}

} // namespace

CSettings::CSettings() : QSettings(), m_syncOnDestroy(false) {}

CSettings::CSettings(const CStringUtf8& fileName)
    : QSettings(QString::fromUtf8(fileName.c_str()), QSettings::IniFormat), m_syncOnDestroy(true)
{
}

CSettings::~CSettings()
{
    if (m_syncOnDestroy)
        sync();
}

void CSettings::setValue(const CStringUtf8& key, const QVariant& value)
{
    QSettings::setValue(qkey(key), value);
}

void CSettings::setString(const CStringUtf8& key, const CStringUtf8& value)
{
    QSettings::setValue(qkey(key), QString::fromUtf8(value.c_str()));
}

void CSettings::setBinary(const CStringUtf8& key, const char* data, int length)
{
    if (data == nullptr)
        length = 0;
    else if (length < 0)
        length = static_cast<int>(std::strlen(data));
    QSettings::setValue(qkey(key), QByteArray(data, length));
}

void CSettings::setInt(const CStringUtf8& key, int32_t value)
{
    QSettings::setValue(qkey(key), QVariant(static_cast<int>(value)));
}

void CSettings::setUInt(const CStringUtf8& key, uint32_t value)
{
    QSettings::setValue(qkey(key), QVariant(static_cast<unsigned int>(value)));
}

void CSettings::setInt64(const CStringUtf8& key, int64_t value)
{
    QSettings::setValue(qkey(key), QVariant(static_cast<qlonglong>(value)));
}

void CSettings::setDouble(const CStringUtf8& key, double value)
{
    QSettings::setValue(qkey(key), QVariant(value));
}

void CSettings::setBool(const CStringUtf8& key, bool value)
{
    QSettings::setValue(qkey(key), QVariant(value));
}

QVariant CSettings::value(const CStringUtf8& key, const QVariant& defaultValue) const
{
    return QSettings::value(qkey(key), defaultValue);
}

CStringUtf8 CSettings::getString(const CStringUtf8& key, const CStringUtf8& defaultValue) const
{
    const QVariant stored = QSettings::value(qkey(key));
    if (!stored.isValid())
        return defaultValue;
    return CStringUtf8(stored.toString().toUtf8().constData());
}

QByteArray CSettings::getBinary(const CStringUtf8& key) const
{
    return QSettings::value(qkey(key)).toByteArray();
}

int32_t CSettings::getInt(const CStringUtf8& key, int32_t defaultValue) const
{
    const QVariant stored = QSettings::value(qkey(key));
    return stored.isValid() ? stored.toInt() : defaultValue;
}

uint32_t CSettings::getUInt(const CStringUtf8& key, uint32_t defaultValue) const
{
    const QVariant stored = QSettings::value(qkey(key));
    return stored.isValid() ? stored.toUInt() : defaultValue;
}

int64_t CSettings::getInt64(const CStringUtf8& key, int64_t defaultValue) const
{
    const QVariant stored = QSettings::value(qkey(key));
    return stored.isValid() ? stored.toLongLong() : defaultValue;
}

double CSettings::getDouble(const CStringUtf8& key, double defaultValue) const
{
    const QVariant stored = QSettings::value(qkey(key));
    return stored.isValid() ? stored.toDouble() : defaultValue;
}

bool CSettings::getBool(const CStringUtf8& key, bool defaultValue) const
{
    const QVariant stored = QSettings::value(qkey(key));
    return stored.isValid() ? toBool(stored) : defaultValue;
}

bool CSettings::contains(const CStringUtf8& key) const
{
    return QSettings::contains(qkey(key));
}

void CSettings::remove(const CStringUtf8& key)
{
    QSettings::remove(qkey(key));
}

} // namespace Zavez::cc
