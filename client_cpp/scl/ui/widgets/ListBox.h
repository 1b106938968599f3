#pragma once

// Two small Qt Widgets controls without a Quick twin: the list box (text
// items with 64-bit values over a QListWidget, skin backgrounds following the
// current row) and the status bar (named panels, each an image and a text).

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/ui/widgets/WidgetControl.h"

#include "hol/base/StringUtf8.h"

#include <QItemDelegate>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QStatusBar;

namespace Zavez::scl
{

class CListBox;

class IListBoxEvents
{
public:
    virtual void listBoxCurrentRowChanged(CListBox* list, int row);
    virtual void listBoxRowClicked(CListBox* list, int row);

protected:
    ~IListBoxEvents() = default;
};

class QtCustomListBox : public QListWidget
{
    Q_OBJECT

public:
    QtCustomListBox(CListBox* owner, QWidget* parent);
    void setOwner(CListBox* owner) { m_owner = owner; }

private slots:
    void onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void onItemClicked(QListWidgetItem* item);

private:
    CListBox* m_owner;
};

// Paints items without the focus and selected states: only the skin's
// backgrounds mark the current item.
class QtCustomListBoxItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

class CListBox : public CWidgetControl
{
public:
    explicit CListBox(IListBoxEvents* events);
    ~CListBox() override;

    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId);

    bool getControlSize(CSize& size) const override;
    SavedParamList saveOrApplyParam(int style) override;
    void postCreateControlAndRestoreParams(QObject* object, int controlId,
                                           SavedParamList& savedParams) override;
    hol::base::CStringUtf8 makeStyleSheet() const override;

    void addItem(const hol::base::CStringUtf8& text, int64_t value);
    // Raises nothing.
    void clear();
    int getCount() const;
    int getCurrentRow() const;
    // Raises listBoxCurrentRowChanged.
    void setCurrentRow(int row);
    bool hasSelection() const;
    void clearSelection();
    hol::base::CStringUtf8 getItemText(int row) const;
    void setItemText(int row, const hol::base::CStringUtf8& text);
    int64_t getItemData(int row) const;
    void setItemData(int row, int64_t value);
    void setItemIcon(int row, int icon);
    void sortItems(bool ascending);
    void removeItemWidget(int row);
    void setTransparent(bool transparent);
    void setNoBorder(bool noBorder);
    void setRightToLeft(bool rightToLeft);

    QtCustomListBox* list() const;
    IListBoxEvents* eventProcessor() const { return m_eventProcessor; }
    // The widget's handlers.
    void currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void itemClicked(QListWidgetItem* item);

    CImageMatrix m_itemBkgndImages;
    CImageMatrix m_itemImages;
    CFont m_itemFont;
    CFont m_selectedItemFont;

private:
    QBrush itemBackground(int row) const;

    IListBoxEvents* m_eventProcessor;
    bool m_transparent = false;
    bool m_rightToLeft = false;
    bool m_noBorder = false;
};

struct CStatusBarPanel
{
    uint64_t index = 0;
    hol::base::CStringUtf8 imageName;
    hol::base::CStringUtf8 id;
    hol::base::CStringUtf8 staticText;
    hol::base::CStringUtf8 text;
    bool visible = true;
    // Children of the bar: they read null once the bar is gone.
    QPointer<QLabel> imageLabel;
    QPointer<QLabel> textLabel;
};

class CStatusBar : public CWidgetControl
{
public:
    CStatusBar();
    ~CStatusBar() override;

    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId);

    void setFont(const CFont& font) override;
    SavedParamList saveOrApplyParam(int style) override;
    void postCreateControlAndRestoreParams(QObject* object, int controlId,
                                           SavedParamList& savedParams) override;
    hol::base::CStringUtf8 makeStyleSheet() const override;

    void addImage(const hol::base::CStringUtf8& name, const CImage& image);
    void clearImages();
    void setPanels(const std::vector<hol::base::CStringUtf8>& ids);
    void clearPanels();
    std::vector<hol::base::CStringUtf8> getPanelIds() const;
    std::vector<hol::base::CStringUtf8> getPanelStaticTexts() const;
    void setPanelStaticText(const hol::base::CStringUtf8& id, const hol::base::CStringUtf8& text);
    void setPanelText(const hol::base::CStringUtf8& id, const hol::base::CStringUtf8& text);
    void setPanelImage(const hol::base::CStringUtf8& id, const hol::base::CStringUtf8& imageName);
    void setPanelVisible(const hol::base::CStringUtf8& id, bool visible);
    void setSizeGripEnabled(bool enabled);
    void setTopGradientColor(uint32_t color) { m_topGradientColor = color; }
    void setBottomGradientColor(uint32_t color) { m_bottomGradientColor = color; }

    const CStatusBarPanel* panel(const hol::base::CStringUtf8& id) const;
    QStatusBar* bar() const;

private:
    CStatusBarPanel* findPanel(const hol::base::CStringUtf8& id) const;
    void rebuildPanels();
    void updatePanel(CStatusBarPanel& panel);

    std::map<hol::base::CStringUtf8, CImage> m_images;
    std::vector<std::unique_ptr<CStatusBarPanel>> m_panels;
    std::map<hol::base::CStringUtf8, CStatusBarPanel*> m_panelsById;
    uint32_t m_topGradientColor = 0;
    uint32_t m_bottomGradientColor = 0;
};

} // namespace Zavez::scl
