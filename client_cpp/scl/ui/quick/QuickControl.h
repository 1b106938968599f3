#pragma once

// The control base of the Qt Quick back-end: a control over a Quick window
// that owns the control's QML host. The concrete control makes the host in
// its create operation and stores it here; the host's item is the control's
// Qt object. Every enable, resize and repaint of the window ends in the
// host's updateItem.

#include "scl/ui/Control.h"
#include "scl/ui/quick/QuickWindow.h"

namespace Zavez::scl
{

class QtQuickControl;

class CQuickControl : public CControlImpl<CQuickWindow>
{
public:
    CQuickControl() = default;
    CQuickControl(QObject* object, bool owns);
    ~CQuickControl() override;
    CQuickControl(const CQuickControl&) = delete;
    CQuickControl& operator=(const CQuickControl&) = delete;

    // The "text" of the item's descendant named "toolTip"; empty without one.
    hol::base::CStringUtf8 toolTip() const override;
    // "toolTip" of the item, in the tool tip's own text colour.
    void setToolTip(const hol::base::CStringUtf8& text) override;
    // Replays the saved state, then puts the item at z 0.
    void postCreateControlAndRestoreParams(QObject* object, int controlId,
                                           SavedParamList& savedParams) override;

    virtual void destroyControl();
    virtual void updateQuickControl();

    void destroyWindow() override;
    void updateControl() override;

    QtQuickControl* quickHost() const { return m_host; }
    // Takes ownership of the host the concrete control made.
    void setQuickHost(QtQuickControl* host);
    // After a host that made no item: drops the host and frees the base
    // elements of the saved state (the kind took its own from the front).
    void abandonCreation(SavedParamList& savedParams);

    // The tool-tip markup: the text in the given colour (0xAABBGGRR).
    static hol::base::CStringUtf8 toolTipMarkup(const hol::base::CStringUtf8& text, uint32_t color);

private:
    void deleteHost();

    QtQuickControl* m_host = nullptr;
};

} // namespace Zavez::scl
