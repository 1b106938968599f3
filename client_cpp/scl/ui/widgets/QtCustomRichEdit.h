#pragma once

// The QTextBrowser of the Widgets rich edit: paints the skin background,
// leaves Return to the parent unless the control takes it, copies and
// pastes plain text only (images as their names), and loads no resource
// the control did not register, so HTML put into it reaches no file.

#include <QTextBrowser>

namespace Zavez::scl
{

class IRichEdit;

class QtCustomRichEdit : public QTextBrowser
{
    Q_OBJECT

public:
    QtCustomRichEdit(IRichEdit* owner, QWidget* parent);
    ~QtCustomRichEdit() override;

    QVariant loadResource(int type, const QUrl& name) override;

public slots:
    void onTextChanged();
    void onAnchorClicked(const QUrl& url);
    void onCustomContextMenuRequested(const QPoint& point);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    IRichEdit* m_owner;
};

} // namespace Zavez::scl
