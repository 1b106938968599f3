#pragma once

#include "hol/base/StringUtf8.h"

#include <QByteArray>
#include <QSettings>
#include <QVariant>

#include <cstdint>

namespace Zavez::cc
{

// The one way the client reads and writes persistent settings: the
// application's own store, or a named INI file (Client.ini, Loader.ini).
// Keys are UTF-8 texts; "/" separates groups (an INI file's section comes
// first). Every use builds its own short-lived object on the stack.
class CSettings : public QSettings
{
public:
    // The application's settings, named by the organisation and application
    // names set at start.
    CSettings();
    // The INI file at the path; a missing file reads as empty and is created
    // by the first write.
    explicit CSettings(const hol::base::CStringUtf8& fileName);
    // An INI file is synced before it goes.
    ~CSettings() override;
    CSettings(const CSettings&) = delete;
    CSettings& operator=(const CSettings&) = delete;

    void setValue(const hol::base::CStringUtf8& key, const QVariant& value);
    void setString(const hol::base::CStringUtf8& key, const hol::base::CStringUtf8& value);
    // A negative length stores the bytes before the first zero byte.
    void setBinary(const hol::base::CStringUtf8& key, const char* data, int length);
    void setInt(const hol::base::CStringUtf8& key, int32_t value);
    void setUInt(const hol::base::CStringUtf8& key, uint32_t value);
    void setInt64(const hol::base::CStringUtf8& key, int64_t value);
    void setDouble(const hol::base::CStringUtf8& key, double value);
    void setBool(const hol::base::CStringUtf8& key, bool value);

    // The default only when the key is absent: a stored value that does not
    // convert gives 0, false or empty.
    QVariant value(const hol::base::CStringUtf8& key, const QVariant& defaultValue = QVariant()) const;
    hol::base::CStringUtf8
    getString(const hol::base::CStringUtf8& key,
              const hol::base::CStringUtf8& defaultValue = hol::base::CStringUtf8()) const;
    QByteArray getBinary(const hol::base::CStringUtf8& key) const;
    int32_t getInt(const hol::base::CStringUtf8& key, int32_t defaultValue = 0) const;
    uint32_t getUInt(const hol::base::CStringUtf8& key, uint32_t defaultValue = 0) const;
    int64_t getInt64(const hol::base::CStringUtf8& key, int64_t defaultValue = 0) const;
    double getDouble(const hol::base::CStringUtf8& key, double defaultValue = 0) const;
    bool getBool(const hol::base::CStringUtf8& key, bool defaultValue = false) const;

    // A value stored under exactly this key (not a group).
    bool contains(const hol::base::CStringUtf8& key) const;
    // The key and every key below it.
    void remove(const hol::base::CStringUtf8& key);

private:
    bool m_syncOnDestroy;
};

} // namespace Zavez::cc
