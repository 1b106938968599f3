#pragma once

// The QML host of the Quick rich edit: one QtQuickRichEdit item
// ("QtQuickRichEdit.qml", a Flickable around a TextArea named "textArea").
// It filters the text area's keys, hears the player's edits and link
// clicks, and puts image names back into copied text on the clipboard. GUI
// thread only.

#include "scl/private/Quick/QtQuickControl.h"

#include <QPointer>
#include <QVariant>

class QTextDocument;

namespace Zavez::scl
{

class CQuickRichEdit;

class QtQuickRichEdit : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickRichEdit(IControl* owner);
    ~QtQuickRichEdit() override;

    bool createItem(QObject* parent) override;
    void updateItem() override;

    // The text area (the root item when the document has none).
    QQuickItem* textArea() const;
    // The text area's document; null without an item.
    QTextDocument* textDocument() const;

    bool openLinks() const { return m_openLinks; }
    void setOpenLinks(bool open) { m_openLinks = open; }

    Q_INVOKABLE void onTextChanged();
    // False swallows the key.
    Q_INVOKABLE bool onKeyPressed(const QVariant& event);
    Q_INVOKABLE void onLinkActivated(const QString& link);

public slots:
    void checkTextColor();
    // The rich edit's appends of the last turn, finished.
    void finishAppends();
    void onClipboardDataChanged();

private:
    CQuickRichEdit* richEdit() const;
    bool textAreaHasFocus() const;

    bool m_openLinks = false;
    QPointer<QQuickItem> m_textArea;
};

} // namespace Zavez::scl
