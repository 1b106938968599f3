#pragma once

namespace hol::base
{

// Empty base that makes a class non-copyable (and so non-movable).
class NoCopy
{
public:
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;

protected:
    NoCopy() = default;
    ~NoCopy() = default;
};

} // namespace hol::base
