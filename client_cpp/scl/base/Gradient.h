#pragma once

// A skin's "gradient" element as a Qt gradient and as the "qlineargradient"
// text of a Qt style sheet. Colours are 32-bit words: alpha in bits 24 to
// 31, blue in 16 to 23, green in 8 to 15, red in 0 to 7.

#include "scl/base/Position.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <memory>

class QGradient;

namespace Zavez::scl
{

class IControl;

class CGradient
{
public:
    virtual ~CGradient();
    CGradient(const CGradient&) = delete;
    CGradient& operator=(const CGradient&) = delete;

    virtual hol::base::CStringUtf8 styleSheet() const = 0;

    void setColorAt(uint32_t color, double position);
    // "stop: <position> <css colour>" for each stop, separated by ", ".
    hol::base::CStringUtf8 stopsText() const;
    // Gives the control's widget a palette whose window brush is the
    // gradient; false (touching nothing) while the gradient has no stop.
    bool applyTo(IControl& control) const;

    const QGradient& gradient() const { return *m_gradient; }
    int kind() const { return m_kind; }
    bool isEmpty() const { return m_empty; }

protected:
    CGradient(QGradient* gradient, int kind);

    std::unique_ptr<QGradient> m_gradient;
    int32_t m_kind = 0;
    bool m_empty = true;
};

class CLinearGradient : public CGradient
{
public:
    CLinearGradient(const CPoint& start, const CPoint& end);

    hol::base::CStringUtf8 styleSheet() const override;

    const CPoint& start() const { return m_start; }
    const CPoint& end() const { return m_end; }

private:
    CPoint m_start;
    CPoint m_end;
};

} // namespace Zavez::scl
