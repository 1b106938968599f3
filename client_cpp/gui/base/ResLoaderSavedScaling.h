#pragma once

// The loader's scaling and safe-area margins saved while a loader step
// changes them for a while (a panel's placing, a static's image); put back
// on every way out.

#include "gui/base/ResLoader.h"

namespace Zavez::gui
{

class CResLoader::CSavedScaling
{
public:
    explicit CSavedScaling(CResLoader& loader)
        : m_loader(loader), m_design(loader.m_designSize), m_target(loader.m_targetSize),
          m_margins(loader.safeAreaMargins())
    {
    }
    ~CSavedScaling() { restore(); }
    CSavedScaling(const CSavedScaling&) = delete;
    CSavedScaling& operator=(const CSavedScaling&) = delete;

    void restoreSizes() { m_loader.setSizes(m_design, m_target); }
    void restoreMargins() { m_loader.setSafeAreaMargins(m_margins.left, m_margins.top, m_margins.right, m_margins.bottom); }
    void restore()
    {
        restoreSizes();
        restoreMargins();
    }
    bool hasMargins() const
    {
        return m_margins.left != 0 || m_margins.top != 0 || m_margins.right != 0 || m_margins.bottom != 0;
    }

private:
    CResLoader& m_loader;
    scl::CSize m_design;
    scl::CSize m_target;
    scl::CTextOffsets m_margins;
};

} // namespace Zavez::gui
