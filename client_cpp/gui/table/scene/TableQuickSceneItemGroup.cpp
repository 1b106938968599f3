#include "gui/table/scene/TableQuickSceneItemGroup.h"

#include "scl/base/Assert.h"
#include "scl/base/Font.h"
#include "scl/base/ImageWithPoint.h"
#include "scl/base/Resizer.h"
#include "scl/ui/Form.h"
#include "scl/ui/GraphicsText.h"
#include "scl/ui/quick/QuickStatic.h"

#include <QPixmap>
#include <QQuickItem>
#include <QVariant>
#include <QVector3D>

#include <cmath>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

// Text.PlainText: player names, chat and messages are shown as written,
// never as markup that could load images or follow links.
constexpr int kPlainTextFormat = 0;

QQuickItem* quickItemOf(scl::IControl* control)
{
    return qobject_cast<QQuickItem*>(scl::WIN(control)->qObject());
}

QVariant objectVariant(QObject* object)
{
    return QVariant::fromValue<QObject*>(object);
}

// A whole position through a resize rule: corner by the x and y modes,
// size by the width and height modes.
scl::CPosition scaledByRule(const scl::CResizer& resizer, const scl::CPosition& position)
{
    scl::CPoint corner(position.x, position.y);
    resizer.scalePoint(corner);
    scl::CSize size(position.width, position.height);
    resizer.scaleSize(size);
    return scl::CPosition(corner, size, position.hAnchor, position.vAnchor);
}

bool sameImage(const scl::CImage& present, const scl::CImage& next)
{
    if (present.hasSvgRenderer() || next.hasSvgRenderer() || present.isDeferred() || next.isDeferred())
        return false;
    return present.pixmap().cacheKey() == next.pixmap().cacheKey();
}

} // namespace

CTableQuickSceneItemGroup::CTableQuickSceneItemGroup(scl::IForm* form, scl::IControl* parent)
    : m_form(form), m_parent(parent)
{
}

CTableQuickSceneItemGroup::~CTableQuickSceneItemGroup() = default;

CStringUtf8 CTableQuickSceneItemGroup::itemName(const CStringUtf8& name, const CStringUtf8& key)
{
    return CStringUtf8("%1%2%3").arg(name, '\r', key);
}

CStringUtf8 CTableQuickSceneItemGroup::keyText(uint64_t key)
{
    return CStringUtf8("%1").arg(key);
}

CStringUtf8 CTableQuickSceneItemGroup::keyText(int key)
{
    return CStringUtf8("%1").arg(key);
}

scl::IStatic* CTableQuickSceneItemGroup::findItem(const CStringUtf8& name, const CStringUtf8& key) const
{
    const auto it = m_items.find(itemName(name, key));
    return it == m_items.end() ? nullptr : it->second.get();
}

scl::IStatic* CTableQuickSceneItemGroup::storeItem(const CStringUtf8& name,
                                                   std::unique_ptr<scl::IStatic> item)
{
    scl::IStatic* stored = item.get();
    if (m_resizeByForm && m_parent->isResizedByForm(scl::WIN(m_form)))
        scaleItemToForm(scl::CTRL(stored));
    m_items[name] = std::move(item);
    return stored;
}

scl::IStatic* CTableQuickSceneItemGroup::createTextItem(const CStringUtf8& name, const CStringUtf8& key,
                                                        const scl::CGraphicsText& text)
{
    removeItem(name, key);
    auto item = std::make_unique<scl::CQuickStatic>();
    // Created empty so that the plain-text format holds before any text
    // reaches the label.
    item->create(scl::WIN(m_parent), text.position(), CStringUtf8(), text.font(), 0, 0);
    if (item->isWindow())
        item->qItem()->setProperty("textFormat", kPlainTextFormat);
    item->setText(text.getText());
    item->setResizeParams(m_parent->resizeParams());
    ++m_createdItems;
    return storeItem(itemName(name, key), std::move(item));
}

scl::IStatic* CTableQuickSceneItemGroup::createImageItem(const CStringUtf8& name, const CStringUtf8& key,
                                                         const scl::CImageWithPoint& image, uint8_t opacity)
{
    removeItem(name, key);
    auto item = std::make_unique<scl::CQuickStatic>();
    const scl::CPosition position(image.x, image.y, 0, 0, 0, 0);
    item->create(scl::WIN(m_parent), position, CStringUtf8(), scl::CFont(), image, 0, 0);
    item->setResizeParams(m_parent->resizeParams());
    item->m_opacity = opacity / 255.0;
    ++m_createdItems;
    ++m_loadedImages;
    return storeItem(itemName(name, key), std::move(item));
}

void CTableQuickSceneItemGroup::removeItem(const CStringUtf8& name, const CStringUtf8& key)
{
    m_items.erase(itemName(name, key));
}

scl::IStatic* CTableQuickSceneItemGroup::updateTextItem(const CStringUtf8& name, const CStringUtf8& key,
                                                        const scl::CGraphicsText& text, int z)
{
    const CStringUtf8 string = text.getText();
    const scl::CPosition& position = text.position();
    if (string.isEmpty() || position.width < 1 || position.height < 1)
    {
        removeItem(name, key);
        return nullptr;
    }
    scl::IStatic* item = findItem(name, key);
    if (item)
    {
        scl::IWindow& window = scl::WIN(*item);
        scl::IControl& control = scl::CTRL(*item);
        window.setText(CStringUtf8());
        window.setFont(text.font());
        control.setPosition(position);
        window.setText(string);
        if (m_resizeByForm && m_parent->isResizedByForm(scl::WIN(m_form)))
            scaleItemToForm(&control);
    }
    else
    {
        item = createTextItem(name, key, text);
    }
    if (z != kKeepZ && item)
        if (auto* quick = quickItemOf(scl::CTRL(item)))
            quick->setZ(z);
    return item;
}

scl::IStatic* CTableQuickSceneItemGroup::updateTextItem(const CStringUtf8& name, const CStringUtf8& key,
                                                        const scl::CPoint& offset,
                                                        const scl::CGraphicsText& text, int z)
{
    scl::CGraphicsText moved(text);
    scl::CPosition position = moved.position();
    position.x += offset.x;
    position.y += offset.y;
    moved.setPosition(position);
    return updateTextItem(name, key, moved, z);
}

scl::IStatic* CTableQuickSceneItemGroup::updateImageItem(const CStringUtf8& name, const CStringUtf8& key,
                                                         const scl::CImageWithPoint& image, int z,
                                                         uint8_t opacity)
{
    if (image.isNull())
    {
        removeItem(name, key);
        return nullptr;
    }
    scl::IStatic* item = findItem(name, key);
    if (item)
    {
        // One item name never serves both a text and an image.
        SCL_ASSERT(!item->m_images.isEmpty());
        scl::IControl& control = scl::CTRL(*item);
        control.setPosition(scl::CPosition(image.x, image.y, image.width(), image.height(), 0, 0));
        if (!sameImage(item->m_images.image(), image))
        {
            item->m_images.loadImage(image, 1, 1);
            item->updateImage();
            ++m_loadedImages;
        }
        if (m_resizeByForm && m_parent->isResizedByForm(scl::WIN(m_form)))
            scaleItemToForm(&control);
    }
    else
    {
        item = createImageItem(name, key, image, opacity);
    }
    if (!item)
        return nullptr;
    QQuickItem* quick = quickItemOf(scl::CTRL(item));
    if (z != kKeepZ && quick)
        quick->setZ(z);
    item->m_opacity = opacity / 255.0;
    if (quick)
        quick->setOpacity(item->m_opacity);
    return item;
}

scl::IStatic* CTableQuickSceneItemGroup::updateImageItem(const CStringUtf8& name, uint64_t key,
                                                         const scl::CPoint& point, const scl::CImage& image,
                                                         int z, uint8_t opacity)
{
    return updateImageItem(name, keyText(key), scl::CImageWithPoint(point, image), z, opacity);
}

scl::IStatic* CTableQuickSceneItemGroup::updateImageItem(const CStringUtf8& name, int key,
                                                         const scl::CPoint& point, const scl::CImage& image,
                                                         int z, uint8_t opacity)
{
    return updateImageItem(name, keyText(key), scl::CImageWithPoint(point, image), z, opacity);
}

scl::IStatic* CTableQuickSceneItemGroup::updateImageItem(const CStringUtf8& name, const scl::CPoint& point,
                                                         const scl::CImage& image, int z, uint8_t opacity)
{
    return updateImageItem(name, CStringUtf8(), scl::CImageWithPoint(point, image), z, opacity);
}

void CTableQuickSceneItemGroup::clear()
{
    m_items.clear();
}

std::vector<CTableQuickSceneItemInfo> CTableQuickSceneItemGroup::items() const
{
    std::vector<CTableQuickSceneItemInfo> result;
    result.reserve(m_items.size());
    for (const auto& [fullName, item] : m_items)
    {
        const auto cut = fullName.findChar(U'\r');
        CTableQuickSceneItemInfo info;
        if (cut == fullName.end())
        {
            info.name = fullName;
        }
        else
        {
            info.name = CStringUtf8(fullName.begin(), cut);
            info.key = CStringUtf8(cut + 1, fullName.end());
        }
        info.item = item.get();
        result.push_back(std::move(info));
    }
    return result;
}

std::vector<CTableQuickSceneItemInfo> CTableQuickSceneItemGroup::itemsByName(const CStringUtf8& name) const
{
    const CStringUtf8 prefix = itemName(name, CStringUtf8());
    std::vector<CTableQuickSceneItemInfo> result;
    for (const auto& [fullName, item] : m_items)
        if (fullName.startsWith(prefix))
            result.push_back(
                {name, CStringUtf8(fullName.begin() + prefix.byteSize(), fullName.end()), item.get()});
    return result;
}

void CTableQuickSceneItemGroup::removeItems(const CStringUtf8& name)
{
    const CStringUtf8 prefix = itemName(name, CStringUtf8());
    for (auto it = m_items.begin(); it != m_items.end();)
    {
        if (it->first.startsWith(prefix))
            it = m_items.erase(it);
        else
            ++it;
    }
}

void CTableQuickSceneItemGroup::scaleItemToForm(scl::IControl* item)
{
    if (!item)
        return;
    const scl::CPosition client = scl::WIN(m_form)->getClientRect();
    scaleItem(item, scl::CSize(client.width - m_form->extraWidth(), client.height - m_form->extraHeight()));
}

void CTableQuickSceneItemGroup::scaleItem(scl::IControl* item, const scl::CSize& size)
{
    if (!item)
        return;
    scl::IWindow* window = scl::WIN(item);
    const bool quickItem = window->windowingSubsystem() == scl::WindowingSubsystem::wsQuick;
    if (!m_resizeByForm && quickItem)
    {
        const scl::CSize reference = m_form->layoutReferenceSize();
        if (!m_parent->isResizedByForm(scl::WIN(m_form)) || reference.width <= 0 || reference.height <= 0)
        {
            resetItemScaling(item);
            return;
        }
        const scl::CPosition unscaled = item->referencePosition();
        const scl::CResizer resizer(reference, size, m_parent->resizeParams());
        if (scaledByRule(resizer, unscaled) == unscaled)
        {
            resetItemScaling(item);
            return;
        }
        const double xScale = static_cast<double>(size.width) / reference.width;
        const double yScale = static_cast<double>(size.height) / reference.height;
        QQuickItem* quick = quickItemOf(item);
        QObject* root = scl::WIN(m_parent)->qObject();
        if (!quick)
            return;
        // Each path first clears what the other left: a uniform scale over a
        // remaining non-uniform transform (or the reverse) would scale twice.
        if (std::abs(xScale - yScale) <= 0.01)
        {
            if (root)
                QMetaObject::invokeMethod(root, "resetItemScalingTransform", Qt::DirectConnection,
                                          Q_ARG(QVariant, objectVariant(quick)));
            quick->setTransformOrigin(QQuickItem::TopLeft);
            quick->setTransformOriginPoint(QPointF(-unscaled.left(), -unscaled.top()));
            quick->setScale(xScale);
            return;
        }
        QVariant created;
        if (!root || !QMetaObject::invokeMethod(root, "createScale", Qt::DirectConnection,
                                                Q_RETURN_ARG(QVariant, created)))
            return;
        QObject* scale = created.value<QObject*>();
        if (!scale)
            return;
        scale->setProperty("xScale", xScale);
        scale->setProperty("yScale", yScale);
        scale->setProperty("origin", QVector3D(static_cast<float>(-unscaled.left()),
                                               static_cast<float>(-unscaled.top()), 0.0f));
        quick->setScale(1.0);
        quick->setTransformOriginPoint(QPointF(0, 0));
        quick->setTransformOrigin(QQuickItem::Center);
        QMetaObject::invokeMethod(root, "addItemTransform", Qt::DirectConnection,
                                  Q_ARG(QVariant, objectVariant(quick)),
                                  Q_ARG(QVariant, objectVariant(scale)));
        return;
    }
    if (!m_parent->isResizedByForm(scl::WIN(m_form)))
        return;
    QQuickItem* quick = quickItem ? quickItemOf(item) : nullptr;
    const qreal opacity = quick ? quick->opacity() : 1.0;
    m_form->applyResizeRule(item, size);
    if (quick)
        quick->setOpacity(opacity);
}

void CTableQuickSceneItemGroup::resetItemScaling(scl::IControl* item)
{
    QQuickItem* quick = quickItemOf(item);
    if (!quick)
        return;
    quick->setScale(1.0);
    quick->setTransformOriginPoint(QPointF(0, 0));
    quick->setTransformOrigin(QQuickItem::Center);
    if (QObject* root = scl::WIN(m_parent)->qObject())
        QMetaObject::invokeMethod(root, "resetItemScalingTransform", Qt::DirectConnection,
                                  Q_ARG(QVariant, objectVariant(quick)));
}

void CTableQuickSceneItemGroup::scaleItems(const scl::CSize& size)
{
    for (auto& entry : m_items)
        scaleItem(scl::CTRL(entry.second.get()), size);
}

} // namespace Zavez::gui
