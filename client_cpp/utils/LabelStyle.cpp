#include "utils/LabelStyle.h"

#include "utils/ColorText.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace Zavez::utils
{

namespace
{

uint32_t styleColor(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isString())
        return 0;
    return parseHtmlColor(hol::base::CStringUtf8(value.toString().toUtf8().constData()));
}

} // namespace

void LabelStyle::parse(const hol::base::CStringUtf8& json)
{
    *this = LabelStyle();
    if (json.isEmpty())
        return;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(json.c_str(), static_cast<int>(json.byteSize())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject object = document.object();
    valid = !object.isEmpty();
    if (!valid)
        return;
    backgroundColor = styleColor(object, "background-color");
    textColor = styleColor(object, "text-color");
    const QJsonValue bold = object.value(QLatin1String("is-bold"));
    isBold = bold.isBool() && bold.toBool();
    const QJsonValue italic = object.value(QLatin1String("is-italic"));
    isItalic = italic.isBool() && italic.toBool();
    const QJsonValue text = object.value(QLatin1String("label"));
    if (text.isString())
    {
        // Qt hands back valid UTF-8 (bad sequences of the input became
        // replacement characters), and the label may hold a NUL escape.
        const QByteArray bytes = text.toString().toUtf8();
        label = hol::base::CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
}

} // namespace Zavez::utils
