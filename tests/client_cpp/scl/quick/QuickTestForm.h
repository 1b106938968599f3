#pragma once

// A Quick form that records what the Quick form tests look at, a button
// sink that records its clicks, and the small helpers the Quick form tests
// share.

#include "scl/ui/Button.h"
#include "scl/ui/HyperLink.h"
#include "scl/ui/Static.h"
#include "scl/ui/quick/QuickForm.h"

#include <QElapsedTimer>
#include <QQuickWindow>

#include <string>
#include <vector>

namespace Zavez::scl::test
{

class CRecordingQuickForm : public CQuickForm
{
public:
    bool allowClose = true;
    bool acceptData = true;
    std::vector<std::string> log;
    std::vector<CPoint> tapAndHolds;
    std::vector<std::pair<CPoint, CPoint>> swipes;
    std::vector<std::pair<CPoint, CPoint>> moves;
    std::vector<std::pair<CSize, CSize>> resizes;
    int enters = 0;
    int leaves = 0;

    bool canClose(int result) override
    {
        log.push_back("canClose " + std::to_string(result));
        return allowClose;
    }
    bool updateData(bool save) override
    {
        if (save)
            log.push_back("updateData");
        return save ? acceptData : true;
    }
    void formTapAndHold(const CPoint& pos) override { tapAndHolds.push_back(pos); }
    void formSwipe(const CPoint& start, int, const CPoint& end, int, double, double) override
    {
        swipes.emplace_back(start, end);
    }
    void formMoved(const CPoint& newPos, const CPoint& oldPos) override
    {
        moves.emplace_back(newPos, oldPos);
    }
    void resizeControls(const CSize& oldSize, const CSize& newSize) override
    {
        resizes.emplace_back(oldSize, newSize);
    }
    void formMouseEnter(const CPoint&) override { ++enters; }
    void formMouseLeave() override { ++leaves; }
};

class CClickRecorder : public IButtonEvents, public IHyperLinkEvents
{
public:
    CClickRecorder() { clock.start(); }

    void buttonClicked(IButton* source) override
    {
        (void)source;
        times.push_back(clock.elapsed());
    }
    void staticClicked(IStatic* source) override
    {
        (void)source;
        ++staticClicks;
    }
    bool staticLinkActivated(IStatic* source, const hol::base::CStringUtf8& link) override
    {
        (void)source;
        links.push_back(link);
        return takeLinks;
    }

    int clicks() const { return static_cast<int>(times.size()); }

    QElapsedTimer clock;
    std::vector<qint64> times;
    int staticClicks = 0;
    bool takeLinks = true;
    std::vector<hol::base::CStringUtf8> links;
};

inline QQuickWindow* quickWindowOf(const IWindow& window)
{
    return qobject_cast<QQuickWindow*>(window.qObject());
}

} // namespace Zavez::scl::test
