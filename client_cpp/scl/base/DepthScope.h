#pragma once

// Counts how deep the current call stands inside an object's own handlers:
// an object that a handler's hook may let go learns from the count that it
// must be released later, not under its own feet.

namespace Zavez::scl
{

class CDepthScope
{
public:
    explicit CDepthScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~CDepthScope() { --m_depth; }
    CDepthScope(const CDepthScope&) = delete;
    CDepthScope& operator=(const CDepthScope&) = delete;

private:
    int& m_depth;
};

} // namespace Zavez::scl
