#pragma once

// A Widgets form that records the hooks the tests look at, and what the
// form tests share.

#include "scl/ui/widgets/WidgetForm.h"

#include <QWidget>

#include <string>
#include <vector>

namespace Zavez::scl::test
{

// The window's Qt object as a widget.
inline QWidget* widgetOf(const IWindow& window)
{
    return qobject_cast<QWidget*>(window.qObject());
}

class CRecordingForm : public CWidgetForm
{
public:
    bool allowClose = true;
    bool acceptData = true;
    int onCloseCount = 0;
    int lastCloseResult = -100;
    std::vector<std::string> log;
    std::vector<std::pair<CSize, CSize>> resizes;

    bool canClose(int result) override
    {
        log.push_back("canClose " + std::to_string(result));
        return allowClose;
    }
    void onClose(int result) override
    {
        ++onCloseCount;
        lastCloseResult = result;
        log.push_back("onClose " + std::to_string(result));
        CWidgetForm::onClose(result);
    }
    bool updateData(bool save) override
    {
        if (save)
            log.push_back("updateData");
        return save ? acceptData : true;
    }
    void formGeometryChanging(const CPosition& current) override
    {
        log.push_back("changing");
        CWidgetForm::formGeometryChanging(current);
    }
    bool formResizing(const CPosition& current, CPosition& proposed, int edges) override
    {
        log.push_back("resizing " + std::to_string(edges));
        return CWidgetForm::formResizing(current, proposed, edges);
    }
    void formGeometryChanged(const CPosition& rect, bool sizeChanged) override
    {
        log.push_back(std::string("changed ") + (sizeChanged ? "size" : "place"));
        CWidgetForm::formGeometryChanged(rect, sizeChanged);
    }
    void resizeControls(const CSize& oldSize, const CSize& newSize) override
    {
        resizes.emplace_back(oldSize, newSize);
    }
};

} // namespace Zavez::scl::test
