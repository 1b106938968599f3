// The registry of an owner's open dialogs over real dialogs on Widgets
// forms (offscreen), with its log lines and error reports.

#include "ui/TestDialog.h"

#include "gui/ZavezDialogsHolder.h"

#include "hol/base/SentryEvent.h"
#include "support/LogLines.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include <memory>
#include <string>
#include <vector>

namespace
{

using guitest::CTestDialog;
using Zavez::gui::CZavezDialogsHolder;
using Zavez::gui::IZavezDialog;

std::vector<std::string> registryIds(const CZavezDialogsHolder& holder)
{
    std::vector<std::string> ids;
    for (const auto& entry : holder.zavezDialogs())
        ids.emplace_back(entry.first.c_str());
    return ids;
}

struct SRegistryCase
{
    const char* name;
    std::function<void(CZavezDialogsHolder&, CTestDialog&, CTestDialog&)> steps;
    std::vector<std::string> ids;
    // The dialog each id holds: 'a' or 'b'.
    std::string holders;
    const char* logLine;
};

TEST(ZavezDialogsHolder, RegisterUnregisterAndRenameKeepOneEntryPerDialog)
{
    const std::vector<SRegistryCase> cases = {
        {"same id twice",
         [](auto& h, auto& a, auto&)
         {
             h.registerZavezDialog(&a, "lobby");
             h.registerZavezDialog(&a, "lobby");
         },
         {"lobby"},
         "a",
         "duplicate registration attempt!"},
        {"a new id moves the dialog",
         [](auto& h, auto& a, auto&)
         {
             h.registerZavezDialog(&a, "17");
             h.registerZavezDialog(&a, "17_p");
         },
         {"17_p"},
         "a",
         "duplicate registration attempt - the Ptr already registered with another ID!!!"},
        {"a taken id is refused",
         [](auto& h, auto& a, auto& b)
         {
             h.registerZavezDialog(&a, "17");
             h.registerZavezDialog(&b, "17");
         },
         {"17"},
         "a",
         "another dialog with the same ID exists!!!"},
        {"a stale id finds the dialog by pointer",
         [](auto& h, auto& a, auto& b)
         {
             h.registerZavezDialog(&a, "tourney-5");
             h.registerZavezDialog(&b, "9");
             h.unregisterZavezDialog(&a, "tourney-4", 1);
         },
         {"9"},
         "b",
         " - found by Ptr!!!"},
        {"a stale close leaves the dialog that holds the id now",
         [](auto& h, auto& a, auto& b)
         {
             h.registerZavezDialog(&a, "old");
             h.changeZavezDialogId("old", "7");
             h.registerZavezDialog(&b, "old");
             h.unregisterZavezDialog(&a, "old", 0);
         },
         {"old"},
         "b",
         " - found by Ptr!!!"},
        {"an id nobody holds changes nothing",
         [](auto& h, auto& a, auto& b)
         {
             h.registerZavezDialog(&a, "1");
             h.unregisterZavezDialog(&b, "2_fake", 0);
             h.unregisterZavezDialog(&a, "1", 0);
             h.unregisterZavezDialog(&a, "1", 0);
         },
         {},
         "",
         nullptr},
        {"rename",
         [](auto& h, auto& a, auto&)
         {
             h.registerZavezDialog(&a, "t-1");
             h.changeZavezDialogId("t-1", "t-2");
             h.changeZavezDialogId("t-9", "t-3");
         },
         {"t-2"},
         "a",
         "changeZavezDialogId: t-9 - not found!"},
        {"rename onto a taken id replaces its entry",
         [](auto& h, auto& a, auto& b)
         {
             h.registerZavezDialog(&a, "x");
             h.registerZavezDialog(&b, "y");
             h.changeZavezDialogId("x", "y");
         },
         {"y"},
         "a",
         nullptr},
    };
    for (const SRegistryCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        zavez::test::CLogLines lines;
        CZavezDialogsHolder holder;
        CTestDialog a(&holder, "a");
        CTestDialog b(&holder, "b");
        c.steps(holder, a, b);
        EXPECT_EQ(registryIds(holder), c.ids);
        std::string holders;
        for (const auto& entry : holder.zavezDialogs())
            holders += entry.second == &a ? "a" : entry.second == &b ? "b" : "?";
        EXPECT_EQ(holders, c.holders);
        if (c.logLine != nullptr)
            EXPECT_EQ(lines.count(c.logLine), 1u) << lines.text();
        else
            EXPECT_EQ(lines.count("GUI.ZavezDialogsHolder"), 0u) << lines.text();
    }
}

TEST(ZavezDialogsHolder, TakenIdIsReportedAndTheFoundByPtrLineNamesTheDialog)
{
    zavez::test::CLogLines lines;
    CZavezDialogsHolder holder;
    CTestDialog a(&holder, "a");
    CTestDialog b(&holder, "b");
    holder.registerZavezDialog(&a, "17");
    hol::base::CSentryEvent::initialize();
    hol::base::CSentryEvent::clearSentReports();
    holder.registerZavezDialog(&b, "17");
    const auto reports = hol::base::CSentryEvent::sentReports();
    hol::base::CSentryEvent::clearSentReports();
    hol::base::CSentryEvent::shutdown();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].level, hol::base::CSentryEvent::LevelError);
    EXPECT_EQ(reports[0].message,
              "CZavezDialogsHolder::registerZavezDialog: Another dialog with the same ID exists");
    EXPECT_EQ(holder.findZavezDialog("17", false), &a);
    holder.unregisterZavezDialog(&a, "gone", 0);
    const std::string expected =
        "unregisterZavezDialog: " +
        std::string(hol::base::CStringUtf8::fromUInt64(
                        reinterpret_cast<uintptr_t>(static_cast<IZavezDialog*>(&a)), 16)
                        .c_str()) +
        ", ID: gone, type: " + typeid(CTestDialog).name() + " - found by Ptr!!!";
    EXPECT_EQ(lines.count(expected), 1u) << lines.text();
}

TEST(ZavezDialogsHolder, FindActivatesOnlyWhenAsked)
{
    CZavezDialogsHolder holder;
    CTestDialog a(&holder, "a");
    a.createShown();
    a.minimize();
    holder.registerZavezDialog(&a, "lobby");
    EXPECT_EQ(holder.findZavezDialog("lobby", false), &a);
    EXPECT_TRUE(a.isMinimized());
    EXPECT_EQ(holder.findZavezDialog("nobody", true), nullptr);
    EXPECT_EQ(holder.findZavezDialog("lobby", true), &a);
    EXPECT_FALSE(a.isMinimized());
}

TEST(ZavezDialogsHolder, SizeLockReachesEveryDialogInIdOrder)
{
    CZavezDialogsHolder holder;
    std::vector<std::string> order;
    CTestDialog a(&holder, "a");
    CTestDialog b(&holder, "b");
    holder.registerZavezDialog(&b, "10");
    holder.registerZavezDialog(&a, "9");
    holder.setAllDialogsSizeLocked(true);
    EXPECT_EQ(a.calls, std::vector<std::string>{"setSizeLocked(1)"});
    EXPECT_EQ(b.calls, std::vector<std::string>{"setSizeLocked(1)"});
    // Byte order: "10" before "9".
    EXPECT_EQ(registryIds(holder), (std::vector<std::string>{"10", "9"}));
}

TEST(ZavezDialogsHolder, SortFollowsTheApplicationsWindowList)
{
    CTestDialog first;
    CTestDialog second;
    CTestDialog third;
    CTestDialog noWindow;
    CTestDialog panel;
    for (CTestDialog* d : {&first, &second, &third})
        d->createShown();
    panel.createPanel(&first);
    const QWindowList order = QGuiApplication::topLevelWindows();
    auto position = [&](CTestDialog& d) { return order.indexOf(d.widget()->windowHandle()); };
    ASSERT_GE(position(first), 0);
    ASSERT_GE(position(second), 0);
    ASSERT_GE(position(third), 0);

    std::vector<IZavezDialog*> one{&third};
    CZavezDialogsHolder::sortDialogsByWindowOrder(one);
    EXPECT_EQ(one, std::vector<IZavezDialog*>{&third});

    std::vector<IZavezDialog*> list{&noWindow, &third, &panel, &first, &second};
    CZavezDialogsHolder::sortDialogsByWindowOrder(list);
    std::vector<IZavezDialog*> expected{&first, &second, &third};
    std::sort(expected.begin(), expected.end(),
              [&](IZavezDialog* x, IZavezDialog* y)
              { return position(*static_cast<CTestDialog*>(x)) < position(*static_cast<CTestDialog*>(y)); });
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(std::vector<IZavezDialog*>(list.begin(), list.begin() + 3), expected);
    // The two without a top-level window come last, in any order.
    EXPECT_TRUE((list[3] == &noWindow && list[4] == &panel) || (list[3] == &panel && list[4] == &noWindow));
}

TEST(ZavezDialogsHolder, IdentifierBuilders)
{
    EXPECT_EQ(CZavezDialogsHolder::makeDialogId(0), "0");
    EXPECT_EQ(CZavezDialogsHolder::makeDialogIdP(0), "0_p");
    EXPECT_EQ(CZavezDialogsHolder::makeDialogIdFake(0), "0_fake");
    EXPECT_EQ(CZavezDialogsHolder::makeDialogId(4294967295u), "4294967295");
    EXPECT_EQ(CZavezDialogsHolder::makeDialogIdP(4294967295u), "4294967295_p");
    EXPECT_EQ(CZavezDialogsHolder::makeDialogIdFake(4294967295u), "4294967295_fake");
}

// Destroyed before its dialogs, the registry clears the pointers of those
// that live and writes nothing to those already gone (ASan sees any write).
TEST(ZavezDialogsHolder, RegistryDestroyedBeforeItsDialogs)
{
    auto holder = std::make_unique<CZavezDialogsHolder>();
    CZavezDialogsHolder elsewhere;
    CTestDialog live(holder.get(), "live");
    CTestDialog movedOn(&elsewhere, "moved");
    auto* gone = new CTestDialog(holder.get(), "gone");
    holder->registerZavezDialog(&live, "live");
    holder->registerZavezDialog(&movedOn, "moved");
    holder->registerZavezDialog(gone, "gone");
    delete gone;
    holder.reset();
    EXPECT_EQ(live.dialogsHolder(), nullptr);
    EXPECT_EQ(movedOn.dialogsHolder(), &elsewhere);
}

} // namespace
