#pragma once

// The QCheckBox and QRadioButton of the Widgets check box: with skin images
// they paint the state image and the caption, without them Qt's own look.
// Radio buttons made in a row under one parent join the group the first of
// them started.

#include <QCheckBox>
#include <QRadioButton>

namespace Zavez::scl
{

class ICheckBox;

class QtCustomCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    QtCustomCheckBox(ICheckBox* owner, QWidget* parent);
    ~QtCustomCheckBox() override;

public slots:
    void onStateChanged(int state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    ICheckBox* m_owner;
    bool m_mouseGrabbed = false;
};

class QtCustomRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    QtCustomRadioButton(ICheckBox* owner, QWidget* parent, bool startNewGroup);
    ~QtCustomRadioButton() override;

public slots:
    void onStateChanged(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    ICheckBox* m_owner;
    bool m_mouseGrabbed = false;
};

} // namespace Zavez::scl
