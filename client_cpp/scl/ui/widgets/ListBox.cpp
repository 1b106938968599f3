#include "scl/ui/widgets/ListBox.h"

#include "scl/base/Assert.h"
#include "scl/base/PackedColor.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/ui/widgets/WidgetHelpers.h"
#include "utils/ColorText.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

#include <utility>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{
// Texts of a list box's items with their values, saved across re-creation.
using SavedItems = std::vector<std::pair<QString, qlonglong>>;
} // namespace

void IListBoxEvents::listBoxCurrentRowChanged(CListBox*, int) {}
void IListBoxEvents::listBoxRowClicked(CListBox*, int) {}

QtCustomListBox::QtCustomListBox(CListBox* owner, QWidget* parent) : QListWidget(parent), m_owner(owner)
{
    connect(this, &QListWidget::currentItemChanged, this, &QtCustomListBox::onCurrentItemChanged);
    connect(this, &QListWidget::itemClicked, this, &QtCustomListBox::onItemClicked);
}

void QtCustomListBox::onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (m_owner != nullptr)
        m_owner->currentItemChanged(current, previous);
}

void QtCustomListBox::onItemClicked(QListWidgetItem* item)
{
    if (m_owner != nullptr)
        m_owner->itemClicked(item);
}

void QtCustomListBoxItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    QItemDelegate::paint(painter, opt, index);
}

CListBox::CListBox(IListBoxEvents* events) : m_eventProcessor(events)
{
    SCL_ASSERT(m_eventProcessor != NULL);
}

CListBox::~CListBox()
{
    if (QtCustomListBox* l = list())
        l->setOwner(nullptr);
    destroyWindow();
}

QtCustomListBox* CListBox::list() const
{
    return isWindow() ? qobject_cast<QtCustomListBox*>(qObject()) : nullptr;
}

void CListBox::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId)
{
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* widget = new QtCustomListBox(this, parentWidgetOf(parent));
    postCreateControlAndRestoreParams(widget, ctrlId, saved);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (m_rightToLeft)
        widget->setLayoutDirection(Qt::RightToLeft);
    setFont(font);
    setPosition(pos);
    widget->setItemDelegate(new QtCustomListBoxItemDelegate(widget));
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
}

bool CListBox::getControlSize(CSize& size) const
{
    size = CSize(m_position.width, m_position.height);
    if (size.height < 1)
        size.height = getFrameRect().height;
    return true;
}

SavedParamList CListBox::saveOrApplyParam(int style)
{
    int row = -1;
    SavedItems items;
    if (QtCustomListBox* l = list())
    {
        row = l->currentRow();
        for (int i = 0; i < l->count(); ++i)
            items.emplace_back(l->item(i)->text(), l->item(i)->data(Qt::UserRole).toLongLong());
        l->setOwner(nullptr);
    }
    SavedParamList saved = CWidgetControl::saveOrApplyParam(style);
    if (!saved.empty())
    {
        pushFrontSavedParam(saved, std::move(items));
        pushFrontSavedParam(saved, row);
    }
    return saved;
}

void CListBox::postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& savedParams)
{
    if (savedParams.empty())
    {
        CWidgetControl::postCreateControlAndRestoreParams(object, controlId, savedParams);
        return;
    }
    const int row = takeFrontSavedParam<int>(savedParams);
    const SavedItems items = takeFrontSavedParam<SavedItems>(savedParams);
    CWidgetControl::postCreateControlAndRestoreParams(object, controlId, savedParams);
    QtCustomListBox* l = list();
    if (l == nullptr)
        return;
    if (static_cast<int>(items.size()) != l->count())
    {
        {
            const QSignalBlocker blocker(l);
            l->clear();
        }
        for (const auto& item : items)
            addItem(fromQString(item.first), item.second);
    }
    if (l->currentRow() != row && row < l->count())
        setCurrentRow(row);
}

CStringUtf8 CListBox::makeStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::makeStyleSheet();
    if (m_transparent)
        sheet.append("background-color: transparent; ");
    if (m_noBorder)
        sheet.append("border: none; ");
    sheet.append("}");
    return sheet;
}

QBrush CListBox::itemBackground(int row) const
{
    return QBrush(m_itemBkgndImages.imageAt(0, row).pixmap());
}

void CListBox::addItem(const CStringUtf8& text, int64_t value)
{
    QtCustomListBox* l = list();
    const QSignalBlocker blocker(l);
    auto* item = new QListWidgetItem(toQString(text), l);
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(value));
    item->setData(Qt::FontRole, m_itemFont.qfont());
    const int height = m_itemBkgndImages.isEmpty() ? 30 : m_itemBkgndImages.imageAt(0, 0).height();
    // setSizeHint drops a size without a width; the view reads the height
    // of this one and takes the width itself.
    item->setData(Qt::SizeHintRole, QSize(-1, height));
    if (!m_itemBkgndImages.isEmpty())
        item->setBackground(itemBackground(0));
    item->setForeground(QBrush(packedToQColor(m_itemFont.color())));
    if (m_rightToLeft && QApplication::layoutDirection() != Qt::RightToLeft)
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void CListBox::clear()
{
    QtCustomListBox* l = list();
    const QSignalBlocker blocker(l);
    l->clear();
}

int CListBox::getCount() const
{
    return list()->count();
}

int CListBox::getCurrentRow() const
{
    return list()->currentRow();
}

void CListBox::setCurrentRow(int row)
{
    list()->setCurrentRow(row);
}

bool CListBox::hasSelection() const
{
    return !list()->selectedItems().isEmpty();
}

void CListBox::clearSelection()
{
    QtCustomListBox* l = list();
    const QList<QListWidgetItem*> selected = l->selectedItems();
    l->clearSelection();
    if (m_itemBkgndImages.isEmpty())
        return;
    for (QListWidgetItem* item : selected)
        item->setBackground(itemBackground(0));
}

CStringUtf8 CListBox::getItemText(int row) const
{
    return fromQString(list()->item(row)->text());
}

void CListBox::setItemText(int row, const CStringUtf8& text)
{
    list()->item(row)->setText(toQString(text));
}

int64_t CListBox::getItemData(int row) const
{
    return list()->item(row)->data(Qt::UserRole).toLongLong();
}

void CListBox::setItemData(int row, int64_t value)
{
    list()->item(row)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(value));
}

void CListBox::setItemIcon(int row, int icon)
{
    list()->item(row)->setIcon(QIcon(m_itemImages.imageAt(icon, 0).pixmap()));
}

void CListBox::sortItems(bool ascending)
{
    list()->sortItems(ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CListBox::removeItemWidget(int row)
{
    QtCustomListBox* l = list();
    l->removeItemWidget(l->item(row));
}

void CListBox::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    if (isWindow())
        applyStyleSheet();
}

void CListBox::setNoBorder(bool noBorder)
{
    if (noBorder == m_noBorder)
        return;
    m_noBorder = noBorder;
    if (isWindow())
        applyStyleSheet();
}

void CListBox::setRightToLeft(bool rightToLeft)
{
    if (rightToLeft == m_rightToLeft)
        return;
    m_rightToLeft = rightToLeft;
    if (QtCustomListBox* l = list())
        l->setLayoutDirection(rightToLeft ? Qt::RightToLeft : QApplication::layoutDirection());
}

void CListBox::currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    QtCustomListBox* l = list();
    if (l == nullptr)
        return;
    if (!m_itemBkgndImages.isEmpty())
    {
        if (current != nullptr)
            current->setBackground(itemBackground(m_itemBkgndImages.rows() > 1 ? 1 : 0));
        if (previous != nullptr)
            previous->setBackground(itemBackground(0));
    }
    m_eventProcessor->listBoxCurrentRowChanged(this, current == nullptr ? -1 : l->row(current));
}

void CListBox::itemClicked(QListWidgetItem* item)
{
    QtCustomListBox* l = list();
    if (l != nullptr && item != nullptr)
        m_eventProcessor->listBoxRowClicked(this, l->row(item));
}

// ---- status bar ----

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar()
{
    clearImages();
    clearPanels();
    destroyWindow();
}

QStatusBar* CStatusBar::bar() const
{
    return isWindow() ? qobject_cast<QStatusBar*>(qObject()) : nullptr;
}

void CStatusBar::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId)
{
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* widget = new QStatusBar(parentWidgetOf(parent));
    postCreateControlAndRestoreParams(widget, ctrlId, saved);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(font);
    setPosition(pos);
}

void CStatusBar::setFont(const CFont& font)
{
    CWidgetControl::setFont(font);
    for (const auto& panel : m_panels)
    {
        if (panel->textLabel != nullptr)
            panel->textLabel->setFont(font.qfont());
    }
    rebuildPanels();
}

SavedParamList CStatusBar::saveOrApplyParam(int style)
{
    const bool grip = bar() == nullptr || bar()->isSizeGripEnabled();
    SavedParamList saved = CWidgetControl::saveOrApplyParam(style);
    if (!saved.empty())
        pushFrontSavedParam(saved, grip);
    // The old bar took its labels with it.
    for (const auto& panel : m_panels)
    {
        panel->imageLabel = nullptr;
        panel->textLabel = nullptr;
    }
    return saved;
}

void CStatusBar::postCreateControlAndRestoreParams(QObject* object, int controlId,
                                                   SavedParamList& savedParams)
{
    const bool grip = savedParams.empty() ? true : takeFrontSavedParam<bool>(savedParams);
    CWidgetControl::postCreateControlAndRestoreParams(object, controlId, savedParams);
    if (QStatusBar* b = bar(); b != nullptr && b->isSizeGripEnabled() != grip)
        b->setSizeGripEnabled(grip);
    rebuildPanels();
}

CStringUtf8 CStatusBar::makeStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::makeStyleSheet();
    if (m_topGradientColor != 0 || m_bottomGradientColor != 0)
        sheet +=
            CStringUtf8(" background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);")
                .arg(utils::cssColor(m_topGradientColor, true), utils::cssColor(m_bottomGradientColor, true));
    else
        sheet +=
            CStringUtf8(" background-color: %1;")
                .arg(utils::cssColor(
                    (0xff000000u | qColorToPacked(QApplication::palette().color(QPalette::Button))), true));
    sheet.append(" } QStatusBar::item { border: none; }");
    return sheet;
}

void CStatusBar::addImage(const CStringUtf8& name, const CImage& image)
{
    m_images[name] = image;
}

void CStatusBar::clearImages()
{
    for (auto& entry : m_images)
        entry.second.clear();
}

void CStatusBar::setPanels(const std::vector<CStringUtf8>& ids)
{
    if (ids.empty())
        return;
    clearPanels();
    for (const CStringUtf8& id : ids)
    {
        auto panel = std::make_unique<CStatusBarPanel>();
        panel->index = m_panels.size();
        panel->id = id;
        m_panelsById[id] = panel.get();
        m_panels.push_back(std::move(panel));
    }
    rebuildPanels();
}

void CStatusBar::clearPanels()
{
    m_panelsById.clear();
    m_panels.clear();
}

std::vector<CStringUtf8> CStatusBar::getPanelIds() const
{
    std::vector<CStringUtf8> ids;
    for (const auto& panel : m_panels)
        ids.push_back(panel->id);
    return ids;
}

std::vector<CStringUtf8> CStatusBar::getPanelStaticTexts() const
{
    std::vector<CStringUtf8> texts;
    for (const auto& panel : m_panels)
        texts.push_back(panel->staticText);
    return texts;
}

CStatusBarPanel* CStatusBar::findPanel(const CStringUtf8& id) const
{
    const auto it = m_panelsById.find(id);
    return it == m_panelsById.end() ? nullptr : it->second;
}

const CStatusBarPanel* CStatusBar::panel(const CStringUtf8& id) const
{
    return findPanel(id);
}

void CStatusBar::setPanelStaticText(const CStringUtf8& id, const CStringUtf8& text)
{
    if (CStatusBarPanel* p = findPanel(id))
    {
        p->staticText = text;
        updatePanel(*p);
    }
}

void CStatusBar::setPanelText(const CStringUtf8& id, const CStringUtf8& text)
{
    if (CStatusBarPanel* p = findPanel(id))
    {
        p->text = text;
        updatePanel(*p);
    }
}

void CStatusBar::setPanelImage(const CStringUtf8& id, const CStringUtf8& imageName)
{
    CStatusBarPanel* p = findPanel(id);
    if (p == nullptr || m_images.find(imageName) == m_images.end())
        return;
    p->imageName = imageName;
    updatePanel(*p);
}

void CStatusBar::setPanelVisible(const CStringUtf8& id, bool visible)
{
    CStatusBarPanel* p = findPanel(id);
    if (p == nullptr || p->visible == visible)
        return;
    p->visible = visible;
    rebuildPanels();
}

void CStatusBar::setSizeGripEnabled(bool enabled)
{
    bar()->setSizeGripEnabled(enabled);
}

void CStatusBar::updatePanel(CStatusBarPanel& panel)
{
    if (panel.textLabel != nullptr)
        panel.textLabel->setText(toQString(panel.staticText) + QLatin1Char(' ') + toQString(panel.text));
    if (panel.imageLabel != nullptr)
    {
        const auto it = m_images.find(panel.imageName);
        if (panel.imageName.isEmpty() || it == m_images.end())
            panel.imageLabel->setPixmap(QPixmap());
        else
            panel.imageLabel->setPixmap(it->second.pixmap());
    }
}

void CStatusBar::rebuildPanels()
{
    QStatusBar* b = bar();
    if (b == nullptr)
        return;
    const uint32_t textColor = font().color();
    for (size_t i = 0; i < m_panels.size(); ++i)
    {
        CStatusBarPanel& p = *m_panels[i];
        if (!p.visible)
        {
            delete p.imageLabel;
            delete p.textLabel;
            p.imageLabel = nullptr;
            p.textLabel = nullptr;
            continue;
        }
        bool last = true;
        for (size_t j = i + 1; j < m_panels.size(); ++j)
            last = last && !m_panels[j]->visible;
        if (p.imageLabel == nullptr || p.textLabel == nullptr)
        {
            p.imageLabel = new QLabel(b);
            b->addWidget(p.imageLabel, 0);
            p.textLabel = new QLabel(b);
            p.textLabel->setFont(font().qfont());
            b->addWidget(p.textLabel, 1);
        }
        CStringUtf8 sheet = CStringUtf8("color: %1;").arg(utils::cssColor(textColor, true));
        sheet.append(" background-color: transparent;");
        p.imageLabel->setStyleSheet(toQString(sheet));
        if (!last)
            sheet +=
                CStringUtf8(" border-right: 1px solid %1;")
                    .arg(utils::cssColor(
                        (0xff000000u | qColorToPacked(QApplication::palette().color(QPalette::Dark))), true));
        p.textLabel->setStyleSheet(toQString(sheet));
        const auto it = m_images.find(p.imageName);
        if (it != m_images.end() && !it->second.isNull())
            p.imageLabel->setPixmap(it->second.pixmap());
        p.textLabel->setText(toQString(p.staticText) + QLatin1Char(' ') + toQString(p.text));
    }
}

} // namespace Zavez::scl
