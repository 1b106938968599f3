// The dialog base's menus, show and hide reports, child panels, orientation
// and view-stack hooks.
#include "gui/ui/ZavezDialog.h"

#include "gui/base/NLSDictionary.h"
#include "gui/base/ResLoader.h"
#include "gui/ui/ZavezPanel.h"

#include "cdm/ClientDataModel.h"
#include "cdm/Notification.h"
#include "scl/ui/Banner.h"
#include "scl/ui/Form.h"
#include "scl/ui/Menu.h"
#include "scl/ui/Static.h"
#include "scl/ui/Window.h"

#include "hol/base/Exception.h"

#include <utility>

namespace Zavez::gui
{

namespace
{

using hol::base::CStringUtf8;

IZavezDialog::DisconnectPanelFactory& disconnectFactoryStore()
{
    static IZavezDialog::DisconnectPanelFactory factory;
    return factory;
}

// The window itself when it is top-level, else its top-level parent.
scl::IWindow* topLevelOf(scl::IWindow* window)
{
    if (window == nullptr || !window->isWindow())
        return nullptr;
    if (window->isTopLevel())
        return window;
    return window->topLevelParent(true);
}

// A rectangle given in the parent's coordinates, in screen coordinates.
scl::CPosition toGlobal(const scl::IWindow& window, const scl::CPosition& rect)
{
    scl::CPosition global(rect.x, rect.y, rect.width, rect.height);
    if (const scl::IWindow* parent = window.parentWindow(true))
    {
        const scl::CPoint corner = parent->mapToGlobal(scl::CPoint(rect.x, rect.y));
        global.x = corner.x;
        global.y = corner.y;
    }
    return global;
}

bool intersects(const scl::CPosition& a, const scl::CPosition& b)
{
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width &&
           b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether the live dialog with the serial covers the window (a banner).
bool overlaps(uint64_t serial, scl::IWindow* window)
{
    if (window->isTopLevel())
        return false;
    IZavezDialog* dialog = IZavezDialog::findBySerial(serial);
    if (dialog == nullptr)
        return false;
    scl::IWindow* own = scl::WIN(dialog);
    if (!own->isWindow() || own->isTopLevel() || own == window || own->isAncestorOf(window))
        return false;
    scl::CPosition rect;
    if (const auto* panel = dynamic_cast<const IZavezPanel*>(dialog))
    {
        const scl::CPosition& position = panel->position();
        const scl::CPoint corner = position.topLeft();
        rect = scl::CPosition(corner.x, corner.y, position.width, position.height);
    }
    else
        rect = own->getFrameRect();
    return intersects(toGlobal(*own, rect), toGlobal(*window, window->getFrameRect()));
}

// A check box or menu style of the skin: the element's "style-sheet" text.
CStringUtf8 styleSheetOf(const hol::base::xml::CXmlElem& element)
{
    return element.hasChild("style-sheet") ? element.child("style-sheet").text() : CStringUtf8();
}

void styleMenuTree(scl::IMenu* menu, const CStringUtf8& styleSheet, unsigned checkMarkColor)
{
    if (menu == nullptr)
        return;
    if (!menu->isMenuBar())
        menu->applyStyle(styleSheet, 0, scl::CPoint(), checkMarkColor);
    for (scl::IMenuItem* item : menu->items())
        if (item != nullptr && item->subMenu() != nullptr)
            styleMenuTree(item->subMenu(), styleSheet, checkMarkColor);
}

} // namespace

void IZavezDialog::setDisconnectPanelFactory(DisconnectPanelFactory factory)
{
    disconnectFactoryStore() = std::move(factory);
}

const IZavezDialog::DisconnectPanelFactory& IZavezDialog::disconnectPanelFactory()
{
    return disconnectFactoryStore();
}

void IZavezDialog::CustomizeMenuBar(scl::IMenu* menuBar)
{
    const CStringUtf8 path = skinPath() + "/menubar";
    CResLoader& loader = resLoader();
    if (menuBar == nullptr || !loader.hasNode(path))
        return;
    const hol::base::xml::CXmlElem element = loader.getNode(path);
    unsigned shadowColor = 0;
    scl::CPoint offset;
    if (element.hasChild("params"))
    {
        const hol::base::xml::CXmlElem params = element.child("params");
        if (params.hasAttribute("shadow-color"))
            shadowColor = parseColor(params.attribute("shadow-color").value());
        if (params.hasAttribute("shadow-offset-x"))
            offset.x = params.attribute("shadow-offset-x").value().toInt32();
        if (params.hasAttribute("shadow-offset-y"))
            offset.y = params.attribute("shadow-offset-y").value().toInt32();
    }
    menuBar->applyStyle(styleSheetOf(element), shadowColor, offset, 0);
}

void IZavezDialog::CustomizeMenuItems(scl::IMenu* menu)
{
    const CStringUtf8 path = skinPath() + "/menu";
    CResLoader& loader = resLoader();
    if (menu == nullptr || !loader.hasNode(path))
        return;
    const hol::base::xml::CXmlElem element = loader.getNode(path);
    unsigned checkMark = 0;
    if (element.hasChild("params") && element.child("params").hasAttribute("check-mark-color"))
        checkMark = parseColor(element.child("params").attribute("check-mark-color").value());
    styleMenuTree(menu, styleSheetOf(element), checkMark);
}

void IZavezDialog::PostWillShowHide(bool shown)
{
    if (!m_showHideReportsEnabled || shown == m_lastReportedShown)
        return;
    m_lastReportedShown = shown;
    cdm::CClientDataModel* model = dataModelPtr();
    if (model == nullptr)
        return;
    scl::IWindow* window = scl::WIN(this);
    auto notification =
        std::make_unique<cdm::CNotification>(shown ? cdm::ntDialogShown : cdm::ntDialogHidden);
    notification->setTag(serialText(m_serial));
    notification->setIntParam(window->isWindow() && window->isTopLevel() ? 1 : 0);
    if (scl::IWindow* top = topLevelOf(window))
        if (auto* root = dynamic_cast<IZavezDialog*>(top))
            notification->setParam(kRootDialogParam, serialText(root->serialNumber()));
    model->notifications().push(std::move(notification));
}

void IZavezDialog::setShowHideReporting(bool enabled)
{
    m_showHideReportsEnabled = enabled;
    scl::IWindow* window = scl::WIN(this);
    if (window == nullptr || !window->isWindow())
        return;
    for (scl::IWindow* child : window->childWindows())
        if (auto* dialog = dynamic_cast<IZavezDialog*>(child))
            dialog->m_showHideReportsEnabled = enabled;
}

void IZavezDialog::WillShowHide(bool show, bool topLevel, IZavezDialog* root, IZavezDialog* subject)
{
    if (subject == this || topLevel || !isZavezDialog(root))
        return;
    scl::IWindow* own = scl::WIN(this);
    if (root != this && topLevelOf(scl::WIN(root)) != topLevelOf(own))
        return;
    const uint64_t serial = subject != nullptr ? subject->serialNumber() : m_reportSubjectSerial;
    if (serial == 0 || serial == m_serial)
        return;

    int32_t oldCount = 0;
    int32_t newCount = 0;
    auto it = m_shownDialogs.find(serial);
    if (it != m_shownDialogs.end())
        oldCount = it->second;
    if (show)
    {
        newCount = oldCount + 1;
        m_shownDialogs[serial] = newCount;
    }
    else if (it != m_shownDialogs.end())
    {
        newCount = oldCount > 1 ? oldCount - 1 : 0;
        if (newCount == 0)
            m_shownDialogs.erase(it);
        else
            it->second = newCount;
    }
    const bool firstShow = show && oldCount == 0 && newCount == 1;
    const bool lastHide = !show && oldCount > 0 && newCount == 0;
    if ((!firstShow && !lastHide) || !own->isWindow())
        return;

    for (scl::IWindow* child : own->childWindows())
    {
        auto* banner = dynamic_cast<scl::IBanner*>(child);
        if (banner == nullptr)
            continue;
        if (firstShow)
        {
            if (overlaps(serial, child))
                banner->setFrozen(true);
            continue;
        }
        bool covered = false;
        for (const auto& entry : m_shownDialogs)
            if (overlaps(entry.first, child))
            {
                covered = true;
                break;
            }
        if (!covered)
            banner->setFrozen(false);
    }
}

int32_t IZavezDialog::shownCount(uint64_t subjectSerial) const
{
    auto it = m_shownDialogs.find(subjectSerial);
    return it == m_shownDialogs.end() ? 0 : it->second;
}

IZavezPanel* IZavezDialog::createChildPanel(scl::IWindow* parent, const PanelFactory& factory, bool layoutNow,
                                            bool reportErrors)
{
    CResLoader& loader = resLoader();
    const bool bracket = layoutNow && !loader.isScaled();
    if (bracket)
        adjustLayout(loader, parent);
    IZavezPanel* panel = nullptr;
    try
    {
        panel = factory ? factory() : nullptr;
        if (panel != nullptr)
        {
            try
            {
                loader.loadControl(parent, -1, 0, panel);
                if (layoutNow)
                    panel->adjustForMenuBar(parent);
            }
            catch (const hol::base::xml::EXmlException& e)
            {
                if (reportErrors)
                    scl::FORM(this)->showCriticalMessage(getString(e.message()), "Solvanta Zavez",
                                                         scl::IForm::doNothingCallback());
                if (scl::WIN(panel)->isWindow())
                    scl::FORM(panel)->closeForm(-1);
            }
        }
    }
    catch (...)
    {
        if (bracket)
            updateLayout(loader, parent);
        throw;
    }
    if (bracket)
        updateLayout(loader, parent);
    if (panel == nullptr)
        return nullptr;
    if (scl::WIN(panel)->isWindow())
        return panel;
    delete panel;
    return nullptr;
}

void IZavezDialog::toggleChildPanel(bool animated, IZavezPanel*& holder, const PanelFactory& factory)
{
    if (holder != nullptr)
    {
        if (animated)
            holder->onPanelHidden(0);
        else
            closeAndDeletePanel(holder);
        return;
    }
    scl::IWindow* own = scl::WIN(this);
    scl::IWindow* parent = own->isWindow() ? own->parentWindow(true) : nullptr;
    holder = createChildPanel(parent, factory, true, true);
    if (holder == nullptr)
        return;
    if (scl::IWindow* top = topLevelOf(own))
    {
        const int height = IZavezPanel::menuBarHeight(top);
        if (height > 0)
        {
            scl::CPosition moved = holder->position();
            moved.y += height;
            holder->setPosition(moved);
        }
    }
    if (animated)
        holder->onPanelShown();
    else
        scl::WIN(holder)->setWindowVisible(true);
}

bool IZavezDialog::setDeviceOrientation(int orientation)
{
    return ApplyDeviceOrientation(orientation);
}

void IZavezDialog::viewStackItemRemoved(scl::CViewStackController* controller, scl::IWindow* view)
{
    scl::IWindow* own = scl::WIN(this);
    if (controller == nullptr || controller != m_viewStackController || view != own)
        return;
    postDeferredCall(
        [this]()
        {
            scl::IForm* form = scl::FORM(this);
            scl::IStatic* background = form->backgroundStatic();
            const int frameHeight = background != nullptr && scl::WIN(background)->isWindow()
                                        ? scl::WIN(background)->getFrameRect().height
                                        : 0;
            updateBackgroundImages(form->referenceLayoutSize().height < frameHeight);
        },
        true);
}

void IZavezDialog::viewStackDidResizeView(scl::CViewStackController* controller, scl::IWindow* view, bool)
{
    viewStackItemRemoved(controller, view);
}

bool IZavezDialog::isViewStackAnimating() const
{
    return m_viewStackController != nullptr && m_viewStackController->isAnimating();
}

void IZavezDialog::dropViewStackController()
{
    delete std::exchange(m_viewStackController, nullptr);
}

scl::CViewStackController* IZavezDialog::makeViewStackController()
{
    dropViewStackController();
    m_viewStackController = new scl::CViewStackController();
    m_viewStackController->addEventsListener(this);
    return m_viewStackController;
}

} // namespace Zavez::gui
