// The sign-up and profile input checks.
#include "utils/QtWidgetUtils.h"

#include "scl/base/QtText.h"

#include "config/MiniConfig.h"
#include "utils/LobbyModelParts.h"

#include <QRegExp>
#include <QRegExpValidator>


namespace Zavez::utils::QtZavezUtils
{

using hol::base::CStringUtf8;

namespace
{

const QString kNicknamePattern = QStringLiteral("^[a-zA-Z0-9~!@#$%^&*()_+|`=\";%:?*/,.-]*$");
// Top-level domains run to 63 letters (.online, .museum), as the edit
// control's e-mail mask takes them.
const QString kEmailPattern = QStringLiteral("\\b[a-zA-Z0-9+._-]+@[a-zA-Z0-9._-]+\\.[a-zA-Z]{2,63}\\b");
const QString kDashedNumbersPattern = QStringLiteral("\\b[0-9]+-[0-9]+-[0-9]+\\b");
const QString kFreeTextPattern = QStringLiteral("^[a-zA-Z0-9 ~!@#$%^&*()_+|`=\"';%:?*/,.-]*$");


bool matches(const QString& pattern, const QString& text)
{
    QRegExp expression(pattern, Qt::CaseSensitive);
    return expression.exactMatch(text);
}

QRegExpValidator* validatorOf(const QString& pattern)
{
    return new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), nullptr);
}

bool onlyAlphanumericNames()
{
    const CMiniConfig* config = lobbyModelParts().config;
    return config == nullptr || config->getAllowOnlyAlphanumericCharactersInPlayerName();
}

} // namespace

bool isValidNickname(const QString& text)
{
    return !onlyAlphanumericNames() || matches(kNicknamePattern, text);
}

bool isValidNickname(const CStringUtf8& text)
{
    return isValidNickname(scl::toQString(text));
}

bool isValidNickname(const char* text)
{
    return isValidNickname(QString::fromUtf8(text));
}

bool isValidEmail(const QString& text)
{
    return matches(kEmailPattern, text);
}

bool isValidEmail(const CStringUtf8& text)
{
    return isValidEmail(scl::toQString(text));
}

bool isValidEmail(const char* text)
{
    return isValidEmail(QString::fromUtf8(text));
}

bool isValidDashedNumbers(const QString& text)
{
    return matches(kDashedNumbersPattern, text);
}

bool isValidDashedNumbers(const CStringUtf8& text)
{
    return isValidDashedNumbers(scl::toQString(text));
}

bool isValidDashedNumbers(const char* text)
{
    return isValidDashedNumbers(QString::fromUtf8(text));
}

bool isValidFreeText(const QString& text)
{
    return matches(kFreeTextPattern, text);
}

bool isValidFreeText(const CStringUtf8& text)
{
    return isValidFreeText(scl::toQString(text));
}

bool isValidFreeText(const char* text)
{
    return isValidFreeText(QString::fromUtf8(text));
}

QRegExpValidator* makeNicknameValidator()
{
    return validatorOf(kNicknamePattern);
}

QRegExpValidator* makeEmailValidator()
{
    return validatorOf(kEmailPattern);
}

QRegExpValidator* makeDashedNumbersValidator()
{
    return validatorOf(kDashedNumbersPattern);
}

QRegExpValidator* makeFreeTextValidator()
{
    return validatorOf(kFreeTextPattern);
}

} // namespace Zavez::utils::QtZavezUtils
