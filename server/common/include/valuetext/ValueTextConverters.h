#pragma once

#include "valuetext/ValueTextConverter.h"

namespace Zavez
{

// The process-wide converters, one per enumeration, constructed in this order
// during static initialisation and empty until filled.
extern CValueTextConverter moneyTransactionTypeConverter;
extern CValueTextConverter moneyTypeConverter;
extern CValueTextConverter playerActionConverter;
extern CValueTextConverter gameTypeConverter;
extern CValueTextConverter gameSpeedConverter;
extern CValueTextConverter ticketSchemeConverter;
extern CValueTextConverter tournamentStateConverter;
extern CValueTextConverter tournamentTypeConverter;
extern CValueTextConverter tournamentPrizeDistributionConverter;
extern CValueTextConverter potTypeConverter;
extern CValueTextConverter configFileTypeConverter;
extern CValueTextConverter animationTypeConverter;
extern CValueTextConverter playerRateConverter;
extern CValueTextConverter chineseHandTypeConverter;
extern CValueTextConverter chineseNaturalTypeConverter;
extern CValueTextConverter sharedPrizeTypeConverter;
extern CValueTextConverter clubMoneyTypeConverter;
extern CValueTextConverter playerFeatureTypeConverter;
extern CValueTextConverter clubFeatureTypeConverter;
extern CValueTextConverter clubTransferOptionConverter;
extern CValueTextConverter clubTransferDirectionConverter;
extern CValueTextConverter betDealJackpotTypeConverter;
extern CValueTextConverter runItTwiceModeConverter;
extern CValueTextConverter permissionConverter;
extern CValueTextConverter blockViolatorMethodTypeConverter;
extern CValueTextConverter serverRoleTypeConverter;

// Fills every converter that has a built-in table (all but the player rates).
void registerValueTextConverters();

// Applies the server's converters document (the element holding the
// "converter" elements). When one of the required converter elements is
// missing it throws EElementNotFound before any converter is changed.
void configureValueTextConverters(const hol::base::xml::CXmlElem& element);

} // namespace Zavez
