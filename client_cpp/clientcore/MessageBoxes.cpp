#include "clientcore/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <mutex>

namespace Zavez::cc
{

namespace
{

QString qtext(const hol::base::CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str());
}

// Server and start-up texts are shown as plain text, never as markup.
int runBox(QMessageBox::Icon icon, QWidget* parent, const hol::base::CStringUtf8& text,
           const hol::base::CStringUtf8& caption, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, qtext(caption), qtext(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

class CQtMessageBoxes : public IMessageBoxes
{
public:
    void critical(QWidget* parent, const hol::base::CStringUtf8& text,
                  const hol::base::CStringUtf8& caption) override
    {
        runBox(QMessageBox::Critical, parent, text, caption, QMessageBox::Ok, QMessageBox::Ok);
    }
    void information(QWidget* parent, const hol::base::CStringUtf8& text,
                     const hol::base::CStringUtf8& caption) override
    {
        runBox(QMessageBox::Information, parent, text, caption, QMessageBox::Ok, QMessageBox::Ok);
    }
    bool question(QWidget* parent, const hol::base::CStringUtf8& text,
                  const hol::base::CStringUtf8& caption) override
    {
        return runBox(QMessageBox::Information, parent, text, caption, QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::No) == QMessageBox::Yes;
    }
};

std::mutex s_mutex;
std::shared_ptr<IMessageBoxes> s_boxes;

} // namespace

void setMessageBoxes(std::shared_ptr<IMessageBoxes> boxes)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_boxes = std::move(boxes);
}

std::shared_ptr<IMessageBoxes> messageBoxes()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_boxes)
        s_boxes = std::make_shared<CQtMessageBoxes>();
    return s_boxes;
}

void applyBusyCursor(QObject* owner, bool on)
{
    if (auto* widget = qobject_cast<QWidget*>(owner))
    {
        if (on)
            widget->window()->setCursor(Qt::WaitCursor);
        else
            widget->window()->unsetCursor();
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace Zavez::cc
