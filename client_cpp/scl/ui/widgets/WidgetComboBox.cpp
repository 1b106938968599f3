#include "scl/ui/widgets/WidgetComboBox.h"

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/ui/widgets/WidgetEdit.h"
#include "scl/ui/widgets/WidgetHelpers.h"
#include "utils/ColorText.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <cmath>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

// ---- CWidgetComboBox

CWidgetComboBox::CWidgetComboBox(IComboBoxEvents* eventProcessor)
    : CComboBoxImpl<CWidgetControl>(eventProcessor)
{
}

CWidgetComboBox::~CWidgetComboBox()
{
    destroyWindow();
    delete m_edit;
    m_edit = nullptr;
}

QComboBox* CWidgetComboBox::comboBox() const
{
    return static_cast<QComboBox*>(widget());
}

void CWidgetComboBox::create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                             int controlId)
{
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* box = new QtCustomComboBox(this, parentWidgetOf(parent));
    postCreateControlAndRestoreParams(box, controlId, saved);
    if (!isWindow())
        return;
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setAttribute(Qt::WA_MacSmallSize, true);
    IComboBox::create(parent, position, font, style, controlId);
}

int CWidgetComboBox::getCount() const
{
    return comboBox()->count();
}

int CWidgetComboBox::getCurrentIndex() const
{
    return comboBox()->currentIndex();
}

void CWidgetComboBox::setCurrentIndex(int index)
{
    const QSignalBlocker blocker(widget());
    comboBox()->setCurrentIndex(index);
}

CStringUtf8 CWidgetComboBox::getItemText(int index) const
{
    return fromQString(comboBox()->itemText(index));
}

void CWidgetComboBox::setItemText(int index, const CStringUtf8& text)
{
    const QSignalBlocker blocker(widget());
    comboBox()->setItemText(index, toQString(text));
}

int64_t CWidgetComboBox::getItemData(int index) const
{
    return comboBox()->itemData(index, Qt::UserRole).toLongLong();
}

void CWidgetComboBox::setItemData(int index, int64_t value)
{
    const QSignalBlocker blocker(widget());
    comboBox()->setItemData(index, QVariant(static_cast<qlonglong>(value)), Qt::UserRole);
}

CImage CWidgetComboBox::getItemImage(int index) const
{
    CImage image;
    const QIcon icon = comboBox()->itemIcon(index);
    if (icon.isNull())
        return image;
    const QSize size = icon.actualSize(QSize(64, 64));
    image.setPixmap(icon.pixmap(size, QIcon::Normal, QIcon::Off));
    return image;
}

void CWidgetComboBox::setItemImage(int index, const CImage& image)
{
    const QSignalBlocker blocker(widget());
    comboBox()->setItemIcon(index, image.isNull() ? QIcon(QPixmap()) : QIcon(image.pixmap()));
}

void CWidgetComboBox::addItem(const CStringUtf8& text, int64_t value)
{
    const QSignalBlocker blocker(widget());
    // The value 0 is stored as no value at all, which reads back as 0.
    const QVariant data = value == 0 ? QVariant() : QVariant(static_cast<qlonglong>(value));
    comboBox()->insertItem(comboBox()->count(), QIcon(), toQString(text), data);
}

void CWidgetComboBox::removeItem(int index)
{
    const QSignalBlocker blocker(widget());
    comboBox()->removeItem(index);
}

void CWidgetComboBox::setMaxVisibleItems(int count)
{
    const QSignalBlocker blocker(widget());
    comboBox()->setMaxVisibleItems(count);
}

void CWidgetComboBox::clear()
{
    const QSignalBlocker blocker(widget());
    comboBox()->clear();
}

bool CWidgetComboBox::isEditable() const
{
    return comboBox()->isEditable();
}

void CWidgetComboBox::dropEdit()
{
    QComboBox* box = comboBox();
    // Switching editing off drops the line edit from the combo box; the
    // edit control then deletes it.
    box->setEditable(false);
    delete m_edit;
    m_edit = nullptr;
}

void CWidgetComboBox::setEditable(bool editable)
{
    if (!editable)
    {
        if (isEditable() || m_edit != nullptr)
            dropEdit();
        return;
    }
    if (isEditable() || m_edit != nullptr)
        dropEdit();
    m_edit = new CWidgetEdit(this, false);
    m_edit->create(this, CPosition(), CStringUtf8(), font(), CImage(), 0, -1);
    m_edit->setTextOffsets(textOffsets());
    auto* line = qobject_cast<QLineEdit*>(m_edit->qObject());
    if (line == nullptr)
        return;
    const Qt::Alignment h =
        m_hAlign == 1 ? Qt::AlignHCenter : (m_hAlign == 2 ? Qt::AlignRight : Qt::AlignLeft);
    const Qt::Alignment v =
        m_vAlign == 1 ? Qt::AlignVCenter : (m_vAlign == 2 ? Qt::AlignBottom : Qt::AlignTop);
    line->setAlignment(h | v);
    QComboBox* box = comboBox();
    const QSignalBlocker blocker(box);
    box->setLineEdit(line);
    box->setEditable(true);
}

void CWidgetComboBox::setStyleSheet(const CStringUtf8& sheet)
{
    m_styleSheet = sheet;
}

void CWidgetComboBox::getText(CStringUtf8& text) const
{
    text = fromQString(comboBox()->currentText());
}

void CWidgetComboBox::setText(const CStringUtf8& text)
{
    QComboBox* box = comboBox();
    const int index = box->findData(toQString(text), Qt::DisplayRole, Qt::MatchCaseSensitive);
    if (index >= 0)
    {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
        return;
    }
    if (box->isEditable() && box->lineEdit() != nullptr)
    {
        const QSignalBlocker blocker(box->lineEdit());
        box->lineEdit()->setText(toQString(text));
    }
}

namespace
{

CStringUtf8 popupColor(uint32_t color)
{
    return utils::cssColor(color, false);
}

} // namespace

CStringUtf8 CWidgetComboBox::makeStyleSheet() const
{
    if (!m_styleSheet.isEmpty())
        return m_styleSheet;
    CStringUtf8 colors;
    if (m_popupBackgroundColor != 0)
        colors += CStringUtf8("background-color: %1; ").arg(popupColor(m_popupBackgroundColor));
    if (m_popupBorderColor != 0)
        colors += CStringUtf8("border: 1px solid %1; ").arg(popupColor(m_popupBorderColor));
    if (m_popupTextColor != 0)
        colors += CStringUtf8("color: %1; ").arg(popupColor(m_popupTextColor));
    if (m_popupSelectionColor != 0)
        colors += CStringUtf8("selection-background-color: %1; ").arg(popupColor(m_popupSelectionColor));
    if (m_popupSelectionTextColor != 0)
        colors += CStringUtf8("selection-color: %1; ").arg(popupColor(m_popupSelectionTextColor));
    CStringUtf8 sheet;
    if (!colors.isEmpty())
        sheet = CStringUtf8("%1 } QAbstractItemView { %2outline: none; } ")
                    .arg(CWidgetControl::makeStyleSheet(), colors);
    const int pixels = pointsToPixels(font().pointSize());
    const int itemHeight = static_cast<int>(std::lround(pixels * 1.75));
    sheet += CStringUtf8("QAbstractItemView::item { height: %1px; } ").arg(itemHeight);
    if (m_popupSelectionColor != 0)
        sheet += CStringUtf8("QAbstractItemView::item:selected { background-color: %1; } ")
                     .arg(popupColor(m_popupSelectionColor));
    return sheet;
}

void CWidgetComboBox::updateStyle()
{
    CWidgetControl::updateStyle();
    if (m_popupBackgroundColor == 0)
        return;
    QAbstractItemView* view = comboBox()->view();
    if (view == nullptr || view->parentWidget() == nullptr)
        return;
    QWidget* frame = view->parentWidget();
    QPalette palette = frame->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(packedToQColor(m_popupBackgroundColor)));
    frame->setPalette(palette);
}

// ---- QtCustomComboBox

QtCustomComboBox::QtCustomComboBox(IComboBox* owner, QWidget* parent) : QComboBox(parent), m_owner(owner)
{
    view()->setItemDelegate(new QStyledItemDelegate(this));
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &QtCustomComboBox::onActivated);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QtCustomComboBox::onSelChanged);
}

QtCustomComboBox::~QtCustomComboBox()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomComboBox::onSelChanged(int index)
{
    m_selectionReported = true;
    if (m_owner->m_eventProcessor != nullptr)
        m_owner->m_eventProcessor->comboBoxSelChanged(m_owner, index);
}

void QtCustomComboBox::onActivated(int index)
{
    m_owner->setPopupShown(false);
    if (m_selectionReported)
    {
        m_selectionReported = false;
        return;
    }
    if (index == currentIndex() && m_owner->m_eventProcessor != nullptr)
        m_owner->m_eventProcessor->comboBoxSelChanged(m_owner, index);
}

void QtCustomComboBox::mousePressEvent(QMouseEvent* event)
{
    m_owner->setPopupShown(true);
    QComboBox::mousePressEvent(event);
}

void QtCustomComboBox::showPopup()
{
    if (WIN(m_owner)->isWindow() && m_owner->m_eventProcessor != nullptr)
        m_owner->m_eventProcessor->comboBoxPopupWillShow(m_owner);
    QComboBox::showPopup();
}

void QtCustomComboBox::hidePopup()
{
    m_owner->setPopupShown(false);
    QComboBox::hidePopup();
}

bool paintSkinStateImage(QWidget* widget, const IControl& control, const CImageMatrix& images)
{
    if (control.isDefaultDrawing() || images.isEmpty())
        return false;
    const int state = control.drawState();
    const int style = control.style();
    const bool hoverRow = (style & 0x8) != 0;
    int row = 0;
    double opacity = 1.0;
    if ((state & 0x2) != 0)
    {
        if ((style & kStyleHasDisabledImage) != 0)
            row = hoverRow ? 3 : 2;
        else
            opacity = 144.0 / 255.0;
    }
    else if ((state & 0x8) != 0)
        row = 1;
    else if ((state & 0x4) != 0 && hoverRow)
        row = 2;
    if (row >= images.rows())
        row = 0;
    QPainter painter(widget);
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawPixmap(widget->rect(), images.imageAt(0, row).pixmap());
    return true;
}

void QtCustomComboBox::paintEvent(QPaintEvent* event)
{
    if (!paintSkinStateImage(this, CTRL(*m_owner), m_owner->m_images))
    {
        QComboBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QRect textBox = rect();
    const int index = currentIndex();
    if (index >= 0)
    {
        const QIcon icon = itemIcon(index);
        if (!icon.isNull())
        {
            const QSize natural = icon.actualSize(QSize(64, 64));
            int w = natural.width();
            int h = natural.height();
            if (width() < w + 10 && w > 0)
            {
                h = static_cast<int>(std::lround(static_cast<double>(h) * (width() - 10) / w));
                w = width() - 10;
            }
            else if (height() < h + 4 && h > 0)
            {
                w = static_cast<int>(std::lround(static_cast<double>(w) * (height() - 4) / h));
                h = height() - 4;
            }
            int y = 0;
            if (m_owner->m_vAlign == 1)
                y = (height() - h) / 2;
            else if (m_owner->m_vAlign == 2)
                y = height() - h;
            if (w > 0 && h > 0)
            {
                painter.drawPixmap(QRect(5, y, w, h), icon.pixmap(natural));
                textBox.setLeft(w + 10);
            }
        }
    }
    const QString text = currentText();
    if (!text.isEmpty() && !isEditable())
    {
        const CTextOffsets& m = WIN(m_owner)->textOffsets();
        if (m.left > 0 || m.top > 0 || m.right > 0 || m.bottom > 0)
            textBox.adjust(m.left, m.top, -m.right, -m.bottom);
        else if (textBox.width() > 10)
            textBox.adjust(5, 0, -5, 0);
        drawSkinText(text, WIN(m_owner)->font(), textBox, m_owner->m_hAlign, m_owner->m_vAlign, WIN(m_owner),
                     painter, false);
    }
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace Zavez::scl
