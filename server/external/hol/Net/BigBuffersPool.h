#pragma once

#include "hol/base/config/Configurable.h"
#include "hol/base/system/Mutex.h"

#include <cstdint>

namespace hol::base::net
{

// Lends 4 MiB buffers to the memory buffers and keeps every buffer it made,
// so a large frame costs no allocation once a buffer exists. Free buffers are
// chained through their own first bytes.
class CBigBuffersPool : public config::IInitializable
{
public:
    static CBigBuffersPool& instance();

    CBigBuffersPool();
    ~CBigBuffersPool() override;

    void* acquire();
    void release(void* buffer);
    void freeAll();
    void statistics(uint64_t& created, uint64_t& lent);

    void init() override;
    void shutdown() override;

private:
    void* m_freeList = nullptr;
    system::CMutex m_mutex;
    uint64_t m_created = 0;
    uint64_t m_lent = 0;
};

} // namespace hol::base::net
