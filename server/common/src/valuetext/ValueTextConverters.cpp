#include "valuetext/ValueTextConverters.h"

#include "valuetext/BuiltInValueTexts.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"

namespace Zavez
{

using hol::base::xml::CXmlElem;

// Defined together so that they are constructed in this order and destroyed
// in the reverse one.
CValueTextConverter moneyTransactionTypeConverter("unknown MTT", "MoneyTransactionType");
CValueTextConverter moneyTypeConverter("unknown MT", "MoneyType");
CValueTextConverter playerActionConverter("unknown PA", "PlayerAction");
CValueTextConverter gameTypeConverter("unknown GT", "GameType");
CValueTextConverter gameSpeedConverter("unknown GS", "GameSpeed");
CValueTextConverter ticketSchemeConverter("unknown TICKET", "TicketScheme");
CValueTextConverter tournamentStateConverter("unknown TS", "TournamentState");
CValueTextConverter tournamentTypeConverter("unknown TT", "TournamentType");
CValueTextConverter tournamentPrizeDistributionConverter("unknown PD", "TournamentPrizeDistribution");
CValueTextConverter potTypeConverter("unknown PT", "PotType");
CValueTextConverter configFileTypeConverter("unknown CFT", "ConfigFileType");
CValueTextConverter animationTypeConverter("unknown AT", "AnimationType");
CValueTextConverter playerRateConverter("unknown PR", "PlayerRate");
CValueTextConverter chineseHandTypeConverter("unknown CHT", "ChineseHandTypeConverter");
CValueTextConverter chineseNaturalTypeConverter("unknown CNHT", "ChineseNaturalType");
CValueTextConverter sharedPrizeTypeConverter("unknown SPTC", "SharedPrizeType");
CValueTextConverter clubMoneyTypeConverter("unknown CMT", "ClubMoneyType");
CValueTextConverter playerFeatureTypeConverter("unknown PFT", "PlayerFeatureype");
CValueTextConverter clubFeatureTypeConverter("unknown CLFT", "ClubFeatureype");
CValueTextConverter clubTransferOptionConverter("unknown CTO", "ClubTransferOption");
CValueTextConverter clubTransferDirectionConverter("unknown CTD", "ClubTransferDirection");
CValueTextConverter betDealJackpotTypeConverter("unknown BDJC", "CBetDealJackpotType");
CValueTextConverter runItTwiceModeConverter("unknown RiT", "CRunItTwiceMode");
CValueTextConverter permissionConverter("unknown permission", "CPermissionConverter");
CValueTextConverter blockViolatorMethodTypeConverter("unknown VBMT", "BlockViolatorMethodType");
CValueTextConverter serverRoleTypeConverter("unknown server role", "ServerRoleType");

void registerValueTextConverters()
{
    buildMoneyTransactionTypeTexts();
    buildMoneyTypeTexts();

    buildPlayerActionTexts();
    buildGameTypeTexts();
    buildGameSpeedTexts();

    buildTicketSchemeTexts();
    buildTournamentStateTexts();
    buildTournamentTypeTexts();
    buildTournamentPrizeDistributionTexts();

    buildPotTypeTexts();
    buildConfigFileTypeTexts();
    buildAnimationTypeTexts();

    buildChineseHandTypeTexts();
    buildChineseNaturalTypeTexts();
    buildSharedPrizeTypeTexts();

    buildClubMoneyTypeTexts();
    buildPlayerFeatureTypeTexts();
    buildClubFeatureTypeTexts();
    buildClubTransferOptionTexts();
    buildClubTransferDirectionTexts();

    buildBetDealJackpotTypeTexts();
    buildRunItTwiceModeTexts();
    buildPermissionTexts();
    buildBlockViolatorMethodTypeTexts();
    buildServerRoleTypeTexts();
}

namespace
{

enum class EStep
{
    Configure,
    ConfigureOptional,
    LoadOptional
};

struct SStep
{
    CValueTextConverter* converter;
    EStep step;
};

} // namespace

void configureValueTextConverters(const CXmlElem& element)
{
    const SStep steps[] = {
        {&moneyTransactionTypeConverter, EStep::Configure},
        {&playerActionConverter, EStep::Configure},
        {&gameTypeConverter, EStep::Configure},
        {&gameSpeedConverter, EStep::Configure},
        {&ticketSchemeConverter, EStep::Configure},
        {&tournamentStateConverter, EStep::Configure},
        {&tournamentTypeConverter, EStep::Configure},
        {&tournamentPrizeDistributionConverter, EStep::Configure},
        {&potTypeConverter, EStep::Configure},
        {&configFileTypeConverter, EStep::Configure},
        {&blockViolatorMethodTypeConverter, EStep::ConfigureOptional},
        {&playerRateConverter, EStep::LoadOptional},
        {&chineseHandTypeConverter, EStep::Configure},
        {&chineseNaturalTypeConverter, EStep::Configure},
        {&sharedPrizeTypeConverter, EStep::Configure},
        {&runItTwiceModeConverter, EStep::ConfigureOptional},
    };

    // A document that lacks a required converter is refused as a whole, so
    // the client never shows the texts of two different documents.
    for (const SStep& step : steps)
    {
        if (step.step == EStep::Configure)
        {
            element.childWithAttribute("converter", "name", step.converter->name());
        }
    }

    for (const SStep& step : steps)
    {
        switch (step.step)
        {
        case EStep::Configure:
            step.converter->configure(element);
            break;
        case EStep::ConfigureOptional:
            if (element.hasChildWithAttribute("converter", "name", step.converter->name()))
            {
                step.converter->configure(element);
            }
            break;
        case EStep::LoadOptional:
            if (element.hasChildWithAttribute("converter", "name", step.converter->name()))
            {
                step.converter->load(element);
            }
            else
            {
                // The player rates come only from the document: a document
                // without them leaves none.
                step.converter->clear();
            }
            break;
        }
    }
}

} // namespace Zavez
