#include "scl/ui/widgets/WidgetTouchedListView.h"

#include "scl/ui/widgets/QtTouchedListView.h"
#include "scl/ui/widgets/WidgetHelpers.h"

#include <QDebug>
#include <QVariant>
#include <QWidget>

namespace Zavez::scl
{

namespace
{

QuickListHostMaker& quickListHostMaker()
{
    static QuickListHostMaker maker = nullptr;
    return maker;
}

} // namespace

void setQuickListHostMaker(QuickListHostMaker maker)
{
    quickListHostMaker() = maker;
}

CWidgetTouchedListView::CWidgetTouchedListView(ITouchedListViewEvents* events, bool systemScrollBars)
    : CTouchedListViewImpl<CWidgetControl>(events, systemScrollBars)
{
}

CWidgetTouchedListView::~CWidgetTouchedListView()
{
    // The base destroys the window too, but by then this class's part is
    // gone: the view must not reach back into it.
    destroyWindow();
}

QtTouchedListView* CWidgetTouchedListView::graphicsView() const
{
    if (m_useQuickView || !isWindow())
        return nullptr;
    return static_cast<QtTouchedListView*>(qObject());
}

IQuickListHost* CWidgetTouchedListView::quickHost() const
{
    return m_useQuickView && isWindow() ? m_quickHost : nullptr;
}

IQuickListHost& CWidgetTouchedListView::host() const
{
    IQuickListHost* h = quickHost();
    SCL_ASSERT(h != nullptr);
    return *h;
}

QtTouchedListView& CWidgetTouchedListView::view() const
{
    QtTouchedListView* v = graphicsView();
    SCL_ASSERT(v != nullptr);
    return *v;
}

void CWidgetTouchedListView::setUseQuickView(bool useQuickView)
{
    if (useQuickView == m_useQuickView)
        return;
    if (!isWindow())
    {
        m_useQuickView = useQuickView;
        return;
    }
    IWindow* parent = parentWindow(true);
    const CPosition pos = m_position;
    const CFont font = this->font();
    const int style = m_style;
    const int ctrlId = dlgCtrlId();
    // The old view goes while the flag still names its kind.
    destroyWindow();
    m_useQuickView = useQuickView;
    create(parent, pos, font, static_cast<unsigned>(style), ctrlId);
}

void CWidgetTouchedListView::setUsePullToRefresh(bool on)
{
    m_usePullToRefresh = on;
    if (!m_useQuickView || !isWindow())
        return;
    if (QObject* list = host().listObject())
        list->setProperty("usePullToRefresh", on);
    refreshItems(-1);
}

void CWidgetTouchedListView::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                                    int ctrlId)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    QWidget* parentWidget = parentWidgetOf(parent);
    QWidget* made = nullptr;
    m_quickHost = nullptr;
    if (m_useQuickView)
    {
        const QuickListHostMaker maker = quickListHostMaker();
        IQuickListHost* hostMade = maker != nullptr ? maker(this, parentWidget) : nullptr;
        if (hostMade == nullptr)
        {
            qDebug() << "CWidgetTouchedListView::create: no Quick list host";
        }
        else if (hostMade->listObject() == nullptr)
        {
            delete hostMade->hostWidget();
        }
        else
        {
            m_quickHost = hostMade;
            made = hostMade->hostWidget();
        }
    }
    else
    {
        made = new QtTouchedListView(this, parentWidget);
        made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    if (made == nullptr)
    {
        // Nothing to restore on: the saved state of an earlier object goes.
        if (!saved.empty())
        {
            IControl::takeFrontSavedParam<bool>(saved);
            IControl::takeFrontSavedParam<bool>(saved);
            IControl::takeFrontSavedParam<hol::base::CStringUtf8>(saved);
        }
        return;
    }
    postCreateControlAndRestoreParams(made, ctrlId, saved);
    createCommon(pos, font);
}

void CWidgetTouchedListView::destroyWindow()
{
    if (QtTouchedListView* v = graphicsView())
        v->detach();
    m_quickHost = nullptr;
    CTouchedListViewImpl<CWidgetControl>::destroyWindow();
}

int CWidgetTouchedListView::selectedIndex() const
{
    return m_useQuickView ? host().selectedIndex() : view().selectedIndex();
}

void CWidgetTouchedListView::setSelectedIndex(int index)
{
    if (m_useQuickView)
        host().setSelectedIndex(index);
    else
        view().setSelectedIndex(index);
}

void CWidgetTouchedListView::clearSelection()
{
    if (m_useQuickView)
        host().clearSelection();
    else
        view().clearSelection();
}

void CWidgetTouchedListView::clearSelectionAnimated(int postSelectedIndex)
{
    if (m_useQuickView)
        host().clearSelectionAnimated(postSelectedIndex);
    else
        view().clearSelectionAnimated(postSelectedIndex);
}

void CWidgetTouchedListView::clearSelectionDelayed()
{
    if (m_useQuickView)
    {
        host().clearSelectionDelayed();
        return;
    }
    view().clearSelectionDelayed();
}

void CWidgetTouchedListView::clearSelectionAnimatedTo(int postSelectedIndex)
{
    clearSelectionAnimated(postSelectedIndex);
}

void CWidgetTouchedListView::scrollToTop()
{
    if (!isWindow())
        return;
    if (m_useQuickView)
        host().scrollToTop();
    else
        view().scrollToTop();
}

void CWidgetTouchedListView::refreshItems(int row)
{
    if (m_useQuickView)
        host().refreshItems(row);
    else
        view().reload(row);
}

void CWidgetTouchedListView::reloadBackgroundImage()
{
    if (m_useQuickView)
        host().updateBackgroundImage();
    else
        view().createBackground();
}

void CWidgetTouchedListView::unloadBackgroundImage()
{
    if (m_useQuickView)
        host().clearBackgroundImage();
    else
        view().removeBackground();
}

void CWidgetTouchedListView::updateBackground()
{
    if (m_useQuickView)
        host().updateBackgroundImage();
    else
        view().updateBackground();
}

void CWidgetTouchedListView::invalidate()
{
    if (!isWindow())
        return;
    CWidgetControl::invalidate();
    if (m_useQuickView)
        host().repaint();
    else
        view().invalidateScene();
}

void CWidgetTouchedListView::refresh()
{
    if (!isWindow())
        return;
    CWidgetControl::refresh();
    if (m_useQuickView)
        host().repaint();
    else
        view().updateScene();
}

} // namespace Zavez::scl
