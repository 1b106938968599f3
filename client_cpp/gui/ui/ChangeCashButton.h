#pragma once

// A bet-preset button of the table's bet-amount editor: a preset kind for
// the pre-flop stage and one for the later stages, one of them current. The
// editor labels the button and computes its amount from the current kind.
//
// Kinds and their texts: 0 "cbt.none" (no preset), 1 "cbt.min", 2
// "cbt.bank" (the pot), 3 "cbt.allin", 4 "cbt.bb" (a multiple of the big
// blind, pre-flop only), 5 "cbt.13", 6 "cbt.12", 7 "cbt.23", 8 "cbt.34"
// (parts of the pot) and 9 "cbt.percent" (a percent of the pot), 5 to 9
// after the flop only.

#include "scl/ui/Window.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Zavez::scl
{
class IButtonEvents;
}

namespace Zavez::gui
{

class IChangeCashButton
{
public:
    virtual ~IChangeCashButton();

    // 0 Widgets, 1 Quick, any other kind null; the caller owns the button.
    static IChangeCashButton* createInstance(scl::WindowingSubsystem kind,
                                             scl::IButtonEvents* eventProcessor);

    // ELogicError for a kind that is not a pre-flop (post-flop) kind; the
    // kinds stay as they were.
    void setPreFlopType(int32_t kind);
    void setPostFlopType(int32_t kind);
    void setPreFlopText(const hol::base::CStringUtf8& text) { m_preFlopText = text; }
    void setPostFlopText(const hol::base::CStringUtf8& text) { m_postFlopText = text; }
    // The stage's kind becomes current; kind 0 empties the text. True.
    bool switchToPreFlop();
    bool switchToPostFlop();
    // False, and nothing changed, for a kind of neither stage.
    bool selectKind(int32_t kind);

    int32_t currentKind() const { return m_currentKind; }
    int32_t preFlopKind() const { return m_preFlopKind; }
    int32_t postFlopKind() const { return m_postFlopKind; }
    const hol::base::CStringUtf8& preFlopText() const { return m_preFlopText; }
    const hol::base::CStringUtf8& postFlopText() const { return m_postFlopText; }
    bool isPreFlop() const { return m_preFlop; }

    // The kind of a text; 0 for "cbt.none" and any unknown text.
    static int32_t presetKindFromText(const hol::base::CStringUtf8& text);
    // The text of kinds 1 to 9; empty for 0 and any other value.
    static hol::base::CStringUtf8 presetKindText(int32_t kind);
    // Every kind with its text, "cbt.none" for 0.
    static std::unique_ptr<std::map<int32_t, hol::base::CStringUtf8>> presetKindTexts();
    static bool isPreFlopKind(int32_t kind) { return kind < 5; }
    static bool isPostFlopKind(int32_t kind) { return kind != 4; }
    static bool isBigBlindKind(int32_t kind) { return kind == 4; }

    // Set by the editor: the big-blind multiplier of kind 4 and the percent
    // of kind 9.
    double m_bigBlindMultiplier = 0;
    uint32_t m_percent = 0;

protected:
    IChangeCashButton() = default;

private:
    void makeCurrent(int32_t kind);

    int32_t m_currentKind = 0;
    int32_t m_preFlopKind = 0;
    int32_t m_postFlopKind = 0;
    hol::base::CStringUtf8 m_preFlopText{"cbt.none"};
    hol::base::CStringUtf8 m_postFlopText{"cbt.none"};
    bool m_preFlop = true;
};

template <typename TButton> class CChangeCashButtonImpl : public IChangeCashButton, public TButton
{
public:
    explicit CChangeCashButtonImpl(scl::IButtonEvents* eventProcessor)
        : IChangeCashButton(), TButton(eventProcessor, false, false)
    {
    }
};

} // namespace Zavez::gui
