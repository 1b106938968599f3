#pragma once

// The owner of a table scene's items by name: Qt Quick statics that show one
// text or one image under the scene's root item. Drawing code names the item
// it wants (plus a key for families of like items) and the group creates it,
// updates it in place, or destroys it when there is nothing to show. The
// group also fits items to the window's size: through the form's own control
// resizing, or with Qt Quick scales when the resize-by-form flag is off.
// GUI thread only.

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Zavez::scl
{
class CGraphicsText;
class CImage;
class CImageWithPoint;
class IControl;
class IForm;
class IStatic;
struct CPoint;
struct CSize;
} // namespace Zavez::scl

namespace Zavez::gui
{

struct CTableQuickSceneItemInfo
{
    hol::base::CStringUtf8 name;
    hol::base::CStringUtf8 key;
    scl::IStatic* item = nullptr;
};

class CTableQuickSceneItemGroup
{
public:
    // z that leaves an item's z-order as it is.
    static constexpr int kKeepZ = INT32_MIN;

    CTableQuickSceneItemGroup(scl::IForm* form, scl::IControl* parent);
    ~CTableQuickSceneItemGroup();
    CTableQuickSceneItemGroup(const CTableQuickSceneItemGroup&) = delete;
    CTableQuickSceneItemGroup& operator=(const CTableQuickSceneItemGroup&) = delete;

    // "%1%2%3": the name, a carriage return, the key text.
    static hol::base::CStringUtf8 itemName(const hol::base::CStringUtf8& name,
                                           const hol::base::CStringUtf8& key);
    static hol::base::CStringUtf8 keyText(uint64_t key);
    static hol::base::CStringUtf8 keyText(int key);

    // ---- string keys (every other key kind forwards here)
    scl::IStatic* findItem(const hol::base::CStringUtf8& name, const hol::base::CStringUtf8& key) const;
    scl::IStatic* createTextItem(const hol::base::CStringUtf8& name, const hol::base::CStringUtf8& key,
                                 const scl::CGraphicsText& text);
    scl::IStatic* createImageItem(const hol::base::CStringUtf8& name, const hol::base::CStringUtf8& key,
                                  const scl::CImageWithPoint& image, uint8_t opacity);
    void removeItem(const hol::base::CStringUtf8& name, const hol::base::CStringUtf8& key);
    scl::IStatic* updateTextItem(const hol::base::CStringUtf8& name, const hol::base::CStringUtf8& key,
                                 const scl::CGraphicsText& text, int z);
    scl::IStatic* updateTextItem(const hol::base::CStringUtf8& name, const hol::base::CStringUtf8& key,
                                 const scl::CPoint& offset, const scl::CGraphicsText& text, int z);
    scl::IStatic* updateImageItem(const hol::base::CStringUtf8& name, const hol::base::CStringUtf8& key,
                                  const scl::CImageWithPoint& image, int z, uint8_t opacity);

    // ---- unsigned 64-bit keys
    scl::IStatic* findItem(const hol::base::CStringUtf8& name, uint64_t key) const
    {
        return findItem(name, keyText(key));
    }
    scl::IStatic* createTextItem(const hol::base::CStringUtf8& name, uint64_t key,
                                 const scl::CGraphicsText& text)
    {
        return createTextItem(name, keyText(key), text);
    }
    scl::IStatic* createImageItem(const hol::base::CStringUtf8& name, uint64_t key,
                                  const scl::CImageWithPoint& image, uint8_t opacity)
    {
        return createImageItem(name, keyText(key), image, opacity);
    }
    void removeItem(const hol::base::CStringUtf8& name, uint64_t key) { removeItem(name, keyText(key)); }
    scl::IStatic* updateTextItem(const hol::base::CStringUtf8& name, uint64_t key,
                                 const scl::CGraphicsText& text, int z)
    {
        return updateTextItem(name, keyText(key), text, z);
    }
    scl::IStatic* updateTextItem(const hol::base::CStringUtf8& name, uint64_t key, const scl::CPoint& offset,
                                 const scl::CGraphicsText& text, int z)
    {
        return updateTextItem(name, keyText(key), offset, text, z);
    }
    scl::IStatic* updateImageItem(const hol::base::CStringUtf8& name, uint64_t key,
                                  const scl::CImageWithPoint& image, int z, uint8_t opacity)
    {
        return updateImageItem(name, keyText(key), image, z, opacity);
    }
    scl::IStatic* updateImageItem(const hol::base::CStringUtf8& name, uint64_t key, const scl::CPoint& point,
                                  const scl::CImage& image, int z, uint8_t opacity);

    // ---- int keys
    scl::IStatic* findItem(const hol::base::CStringUtf8& name, int key) const
    {
        return findItem(name, keyText(key));
    }
    scl::IStatic* createTextItem(const hol::base::CStringUtf8& name, int key, const scl::CGraphicsText& text)
    {
        return createTextItem(name, keyText(key), text);
    }
    scl::IStatic* createImageItem(const hol::base::CStringUtf8& name, int key,
                                  const scl::CImageWithPoint& image, uint8_t opacity)
    {
        return createImageItem(name, keyText(key), image, opacity);
    }
    void removeItem(const hol::base::CStringUtf8& name, int key) { removeItem(name, keyText(key)); }
    scl::IStatic* updateTextItem(const hol::base::CStringUtf8& name, int key, const scl::CGraphicsText& text,
                                 int z)
    {
        return updateTextItem(name, keyText(key), text, z);
    }
    scl::IStatic* updateTextItem(const hol::base::CStringUtf8& name, int key, const scl::CPoint& offset,
                                 const scl::CGraphicsText& text, int z)
    {
        return updateTextItem(name, keyText(key), offset, text, z);
    }
    scl::IStatic* updateImageItem(const hol::base::CStringUtf8& name, int key,
                                  const scl::CImageWithPoint& image, int z, uint8_t opacity)
    {
        return updateImageItem(name, keyText(key), image, z, opacity);
    }
    scl::IStatic* updateImageItem(const hol::base::CStringUtf8& name, int key, const scl::CPoint& point,
                                  const scl::CImage& image, int z, uint8_t opacity);

    // ---- single items (the empty key)
    scl::IStatic* findItem(const hol::base::CStringUtf8& name) const
    {
        return findItem(name, hol::base::CStringUtf8());
    }
    scl::IStatic* createTextItem(const hol::base::CStringUtf8& name, const scl::CGraphicsText& text)
    {
        return createTextItem(name, hol::base::CStringUtf8(), text);
    }
    scl::IStatic* createImageItem(const hol::base::CStringUtf8& name, const scl::CImageWithPoint& image,
                                  uint8_t opacity)
    {
        return createImageItem(name, hol::base::CStringUtf8(), image, opacity);
    }
    void removeItem(const hol::base::CStringUtf8& name) { removeItem(name, hol::base::CStringUtf8()); }
    scl::IStatic* updateTextItem(const hol::base::CStringUtf8& name, const scl::CGraphicsText& text, int z)
    {
        return updateTextItem(name, hol::base::CStringUtf8(), text, z);
    }
    scl::IStatic* updateTextItem(const hol::base::CStringUtf8& name, const scl::CPoint& offset,
                                 const scl::CGraphicsText& text, int z)
    {
        return updateTextItem(name, hol::base::CStringUtf8(), offset, text, z);
    }
    scl::IStatic* updateImageItem(const hol::base::CStringUtf8& name, const scl::CImageWithPoint& image,
                                  int z, uint8_t opacity)
    {
        return updateImageItem(name, hol::base::CStringUtf8(), image, z, opacity);
    }
    scl::IStatic* updateImageItem(const hol::base::CStringUtf8& name, const scl::CPoint& point,
                                  const scl::CImage& image, int z, uint8_t opacity);

    // ---- the whole group
    void clear();
    std::vector<CTableQuickSceneItemInfo> items() const;
    std::vector<CTableQuickSceneItemInfo> itemsByName(const hol::base::CStringUtf8& name) const;
    void removeItems(const hol::base::CStringUtf8& name);
    size_t itemCount() const { return m_items.size(); }
    // Items made and pictures loaded into items so far: an update that
    // changes nothing makes neither.
    size_t createdItems() const { return m_createdItems; }
    size_t loadedImages() const { return m_loadedImages; }

    // ---- scaling
    void scaleItem(scl::IControl* item, const scl::CSize& size);
    void scaleItemToForm(scl::IControl* item);
    void scaleItems(const scl::CSize& size);

    scl::IForm* form() const { return m_form; }
    scl::IControl* parentControl() const { return m_parent; }

    // true: items follow the form's own control resizing; false: Qt Quick
    // scales and transforms fit them.
    bool m_resizeByForm = true;
    // Free for the owner; the group never reads it.
    hol::base::CStringUtf8 m_tag;

private:
    scl::IStatic* storeItem(const hol::base::CStringUtf8& itemName, std::unique_ptr<scl::IStatic> item);
    void resetItemScaling(scl::IControl* item);

    scl::IForm* m_form;
    scl::IControl* m_parent;
    std::unordered_map<hol::base::CStringUtf8, std::unique_ptr<scl::IStatic>> m_items;
    size_t m_createdItems = 0;
    size_t m_loadedImages = 0;
};

} // namespace Zavez::gui
