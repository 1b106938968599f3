#pragma once

// Each function refills one process-wide converter with its built-in items
// (every pattern "%1"); a later call puts the built-in texts back.

namespace Zavez
{

void buildMoneyTransactionTypeTexts();
void buildMoneyTypeTexts();

void buildGameTypeTexts();
void buildPlayerActionTexts();
void buildGameSpeedTexts();

void buildTournamentStateTexts();
void buildTournamentTypeTexts();
void buildTournamentPrizeDistributionTexts();
void buildTicketSchemeTexts();

void buildClubMoneyTypeTexts();
void buildClubTransferOptionTexts();
void buildClubTransferDirectionTexts();
void buildPlayerFeatureTypeTexts();
void buildClubFeatureTypeTexts();

void buildPotTypeTexts();
void buildAnimationTypeTexts();
void buildChineseHandTypeTexts();
void buildChineseNaturalTypeTexts();
void buildSharedPrizeTypeTexts();
void buildBetDealJackpotTypeTexts();
void buildRunItTwiceModeTexts();

void buildConfigFileTypeTexts();
void buildPermissionTexts();
void buildBlockViolatorMethodTypeTexts();
void buildServerRoleTypeTexts();
// Player rates have no built-in items: this changes nothing.
void buildPlayerRateTexts();

} // namespace Zavez
