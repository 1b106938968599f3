#pragma once

// Connects the Qt widget of a Widgets menu to the menu's listener: the
// chosen command, the opening and closing of a pop-up menu, the resizing of
// a menu bar, and the tool tip of the highlighted action.

#include "scl/base/Position.h"

#include <QObject>

class QAction;

namespace Zavez::scl
{

class CWidgetMenu;

class QtMenuEventWatcher : public QObject
{
    Q_OBJECT

public:
    explicit QtMenuEventWatcher(CWidgetMenu* menu);
    ~QtMenuEventWatcher() override;

    const CSize& lastMenuBarSize() const { return m_lastMenuBarSize; }
    void setLastMenuBarSize(const CSize& size) { m_lastMenuBarSize = size; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onMenuAboutToShow();
    void onMenuAboutToHide();
    void onMenuAction(QAction* action);

private:
    CWidgetMenu* m_menu;
    CSize m_lastMenuBarSize;
};

} // namespace Zavez::scl
