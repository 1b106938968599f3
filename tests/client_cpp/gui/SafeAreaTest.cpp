// Skin rules that act on windows, over real Widgets forms (offscreen): the
// safe-area offset (top-level forms and panels that span the margins move
// their controls, ordinary panels do not) and the capitalize flag.
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "gui/ui/ZavezPanel.h"
#include "hol/base/Exception.h"
#include "scl/ui/widgets/WidgetForm.h"

#include <gtest/gtest.h>

namespace
{

using Zavez::scl::CPosition;

class CSafeAreaPanel final : public Zavez::scl::CWidgetForm, public Zavez::gui::IZavezPanel
{
public:
    void updateGeometry() override {}
    using Zavez::gui::IZavezPanel::setPosition;
};

TEST(SafeArea, OffsetDependsOnTheParentWindow)
{
    Zavez::gui::CResFSDataProvider provider;
    Zavez::gui::CResLoader loader(&provider, nullptr);
    loader.setSafeAreaMargins(44, 12, 30, 0);

    Zavez::scl::CWidgetForm top;
    top.createTopLevelForm(nullptr);
    Zavez::scl::CWidgetForm ordinary;
    ordinary.createPanel(&top);
    CSafeAreaPanel spanning;
    spanning.setIgnoreSafeArea(true);
    CSafeAreaPanel uncreated;
    uncreated.setIgnoreSafeArea(true);
    CSafeAreaPanel keeping;
    keeping.createPanel(&top);
    spanning.createPanel(&top);

    const struct
    {
        const char* what;
        Zavez::scl::IWindow* window;
        bool moves;
    } rows[] = {
        {"no window", nullptr, true},
        {"top-level form", &top, true},
        {"ordinary panel", &ordinary, false},
        {"panel inside the margins", &keeping, false},
        {"panel over the margins", &spanning, true},
        {"panel without its window", &uncreated, false},
    };
    for (const auto& row : rows)
    {
        CPosition position(5, 6, 50, 20);
        EXPECT_EQ(loader.addSafeAreaOffset(row.window, position), row.moves) << row.what;
        EXPECT_EQ(position.x, row.moves ? 49 : 5) << row.what;
        EXPECT_EQ(position.y, row.moves ? 18 : 6) << row.what;
    }

    // Only the top margin set: y moves alone.
    loader.setSafeAreaMargins(0, 7, 0, 0);
    CPosition position(5, 6, 50, 20);
    EXPECT_TRUE(loader.addSafeAreaOffset(&top, position));
    EXPECT_EQ(position.x, 5);
    EXPECT_EQ(position.y, 13);
}

} // namespace

namespace
{

TEST(SkinAttributesOnWindows, CapitalizeOnlyWhenTheElementSaysSo)
{
    Zavez::gui::CResFSDataProvider provider;
    Zavez::gui::CResLoader loader(&provider, nullptr);
    loader.loadText("<res><on capitalize='true'/><off capitalize='TRUE'/><none/></res>");
    Zavez::scl::CWidgetForm form;
    Zavez::gui::applyCapitalize(loader.getNode("/on"), form);
    EXPECT_TRUE(form.capitalize());
    Zavez::gui::applyCapitalize(loader.getNode("/none"), form);
    EXPECT_TRUE(form.capitalize()); // no attribute: unchanged
    Zavez::gui::applyCapitalize(loader.getNode("/off"), form);
    EXPECT_FALSE(form.capitalize());
    EXPECT_THROW(Zavez::gui::applyCapitalize(hol::base::xml::CXmlElem(), form), hol::base::xml::EXmlNullNode);
}

} // namespace
