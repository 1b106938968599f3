#pragma once

#include "hol/base/StringUtf8.h"

#include <memory>

class QObject;
class QWidget;

namespace Zavez::cc
{

// The plain message boxes of the application core, behind one process-wide
// presenter so that tests answer them without a modal loop.
class IMessageBoxes
{
public:
    virtual ~IMessageBoxes() = default;
    virtual void critical(QWidget* parent, const hol::base::CStringUtf8& text,
                          const hol::base::CStringUtf8& caption) = 0;
    virtual void information(QWidget* parent, const hol::base::CStringUtf8& text,
                             const hol::base::CStringUtf8& caption) = 0;
    // Yes and No, No the default; true for Yes.
    virtual bool question(QWidget* parent, const hol::base::CStringUtf8& text,
                          const hol::base::CStringUtf8& caption) = 0;
};

// Null restores Qt's own boxes.
void setMessageBoxes(std::shared_ptr<IMessageBoxes> boxes);
std::shared_ptr<IMessageBoxes> messageBoxes();

// The wait cursor while requests are in progress: on the window of a live
// widget owner, else application-wide.
void applyBusyCursor(QObject* owner, bool on);

} // namespace Zavez::cc
