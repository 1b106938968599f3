#pragma once

// Answers modal boxes in tests: the blocking runs under test only return once
// something acted on the box they show.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace scltest
{

// Runs the action on the modal widget in front as soon as one is shown
// (other than notThis).
inline void whenModalShown(std::function<void(QWidget*)> action, QWidget* notThis = nullptr)
{
    auto* timer = new QTimer();
    timer->setInterval(2);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, action = std::move(action), notThis]()
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal == nullptr || modal == notThis || !modal->isVisible())
                             return;
                         timer->stop();
                         timer->deleteLater();
                         action(modal);
                     });
    timer->start();
}

} // namespace scltest
