#include "hol/Net/BigBuffersPool.h"

#include "hol/Net/MemoryBuffer.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace hol::base::net
{

namespace
{
void* nextOf(void* buffer)
{
    void* next = nullptr;
    std::memcpy(&next, buffer, sizeof(next));
    return next;
}

void setNext(void* buffer, void* next)
{
    std::memcpy(buffer, &next, sizeof(next));
}
} // namespace

CBigBuffersPool& CBigBuffersPool::instance()
{
    static CBigBuffersPool pool;
    return pool;
}

CBigBuffersPool::CBigBuffersPool() : IInitializable(CStringUtf8("CBigBuffersPool")) {}

CBigBuffersPool::~CBigBuffersPool()
{
    freeAll();
}

void* CBigBuffersPool::acquire()
{
    system::CMutexLocker lock(m_mutex);
    if (m_freeList == nullptr)
    {
        void* block = std::malloc(CMemoryBuffer::BIG_SIZE);
        if (block == nullptr)
            throw std::bad_alloc();
        setNext(block, nullptr);
        m_freeList = block;
        ++m_created;
    }
    void* buffer = m_freeList;
    m_freeList = nextOf(buffer);
    ++m_lent;
    return buffer;
}

void CBigBuffersPool::release(void* buffer)
{
    system::CMutexLocker lock(m_mutex);
    setNext(buffer, m_freeList);
    m_freeList = buffer;
    --m_lent;
}

void CBigBuffersPool::freeAll()
{
    system::CMutexLocker lock(m_mutex);
    while (m_freeList != nullptr)
    {
        void* buffer = m_freeList;
        m_freeList = nextOf(buffer);
        std::free(buffer);
    }
    m_created = 0;
}

void CBigBuffersPool::statistics(uint64_t& created, uint64_t& lent)
{
    system::CMutexLocker lock(m_mutex);
    created = m_created;
    lent = m_lent;
}

void CBigBuffersPool::init()
{
    void* buffers[32];
    for (void*& buffer : buffers)
        buffer = acquire();
    for (void* buffer : buffers)
        release(buffer);
}

void CBigBuffersPool::shutdown()
{
    freeAll();
}

} // namespace hol::base::net
