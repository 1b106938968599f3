// Bet-preset buttons over the buttons of both back-ends.
#include "gui/ui/ChangeCashButton.h"

#include "scl/base/Assert.h"
#include "scl/ui/Control.h"
#include "scl/ui/quick/QuickButton.h"
#include "scl/ui/widgets/WidgetButton.h"

#include "hol/base/Exception.h"

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

// The texts of kinds 0 to 9; null for any other value.
const char* presetText(int32_t kind)
{
    static const char* const texts[] = {"cbt.none", "cbt.min", "cbt.bank", "cbt.allin", "cbt.bb",
                                        "cbt.13",   "cbt.12",  "cbt.23",   "cbt.34",    "cbt.percent"};
    return kind >= 0 && kind < 10 ? texts[kind] : nullptr;
}

} // namespace

IChangeCashButton::~IChangeCashButton() = default;

IChangeCashButton* IChangeCashButton::createInstance(scl::WindowingSubsystem kind,
                                                     scl::IButtonEvents* eventProcessor)
{
    SCL_ASSERT(eventProcessor != nullptr);
    return scl::createControlInstance<IChangeCashButton, CChangeCashButtonImpl<scl::CWidgetButton>,
                                      CChangeCashButtonImpl<scl::CQuickButton>>(kind, eventProcessor);
}

void IChangeCashButton::setPreFlopType(int32_t kind)
{
    if (kind > 4)
        throw hol::base::ELogicError("IChangeCashButton::setPreFlopType: Wrong pre-flop type");
    m_preFlopKind = kind;
}

void IChangeCashButton::setPostFlopType(int32_t kind)
{
    if (kind == 4)
        throw hol::base::ELogicError("IChangeCashButton::setPostFlopType: Wrong post-flop type");
    m_postFlopKind = kind;
}

void IChangeCashButton::makeCurrent(int32_t kind)
{
    m_currentKind = kind;
    if (kind == 0)
        scl::WIN(this)->setText(CStringUtf8());
}

bool IChangeCashButton::switchToPreFlop()
{
    m_preFlop = true;
    makeCurrent(m_preFlopKind);
    return true;
}

bool IChangeCashButton::switchToPostFlop()
{
    m_preFlop = false;
    makeCurrent(m_postFlopKind);
    return true;
}

bool IChangeCashButton::selectKind(int32_t kind)
{
    if (kind != m_preFlopKind && kind != m_postFlopKind)
        return false;
    makeCurrent(kind);
    return true;
}

int32_t IChangeCashButton::presetKindFromText(const CStringUtf8& text)
{
    for (int32_t kind = 1; kind < 10; ++kind)
        if (text == presetText(kind))
            return kind;
    return 0;
}

CStringUtf8 IChangeCashButton::presetKindText(int32_t kind)
{
    return kind >= 1 && kind < 10 ? CStringUtf8(presetText(kind)) : CStringUtf8();
}

std::unique_ptr<std::map<int32_t, CStringUtf8>> IChangeCashButton::presetKindTexts()
{
    auto texts = std::make_unique<std::map<int32_t, CStringUtf8>>();
    for (int32_t kind = 0; kind < 10; ++kind)
        texts->emplace(kind, CStringUtf8(presetText(kind)));
    return texts;
}

} // namespace Zavez::gui
