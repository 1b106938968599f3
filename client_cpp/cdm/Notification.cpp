#include "cdm/Notification.h"

#include "hol/base/Exception.h"
#include "serializer/Message.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{
const CStringUtf8 kObjectId("objectId");
const CStringUtf8 kTag("tag");
const CStringUtf8 kIntParam("intParam");
const CStringUtf8 kUIntParam("uintParam");
const CStringUtf8 kFundsParam("fundsParam");

// Converts the named value; 0 when absent, empty or not a number of the type.
template <class T, class Convert>
T convertParam(const CNotification& notification, const CStringUtf8& name, Convert convert)
{
    const CStringUtf8& text = notification.getParam(name);
    if (text.isEmpty())
        return 0;
    try
    {
        return convert(text);
    }
    catch (const hol::base::EConversionException&)
    {
        return 0;
    }
}
} // namespace

CNotification::CNotification(NotificationType kind_) : kind(kind_) {}

CNotification::~CNotification()
{
    request.reset();
    message.reset();
}

const CStringUtf8& CNotification::getParam(const CStringUtf8& name) const
{
    const auto found = params.find(name);
    return found == params.end() ? CStringUtf8::emptyString : found->second;
}

uint32_t CNotification::getParamAsObjectId(const CStringUtf8& name) const
{
    return convertParam<uint32_t>(*this, name, [](const CStringUtf8& text) { return text.toUInt32(10); });
}

int32_t CNotification::getParamAsInt(const CStringUtf8& name) const
{
    return convertParam<int32_t>(*this, name, [](const CStringUtf8& text) { return text.toInt32(10); });
}

uint32_t CNotification::getParamAsUInt(const CStringUtf8& name) const
{
    return convertParam<uint32_t>(*this, name, [](const CStringUtf8& text) { return text.toUInt32(10); });
}

int64_t CNotification::getParamAsFunds(const CStringUtf8& name) const
{
    return convertParam<int64_t>(*this, name, [](const CStringUtf8& text) { return text.toInt64(10); });
}

uint32_t CNotification::getObjectId() const
{
    return getParamAsObjectId(kObjectId);
}
const CStringUtf8& CNotification::getTag() const
{
    return getParam(kTag);
}
int32_t CNotification::getIntParam() const
{
    return getParamAsInt(kIntParam);
}
uint32_t CNotification::getUIntParam() const
{
    return getParamAsUInt(kUIntParam);
}
int64_t CNotification::getFundsParam() const
{
    return getParamAsFunds(kFundsParam);
}

void CNotification::setParam(const CStringUtf8& name, const CStringUtf8& value)
{
    params[name] = value;
}

void CNotification::setParamAsObjectId(const CStringUtf8& name, uint32_t id)
{
    setParam(name, CStringUtf8::fromUInt32(id, 10));
}

void CNotification::setParamAsInt(const CStringUtf8& name, int32_t value)
{
    setParam(name, CStringUtf8::fromInt32(value, 10));
}

void CNotification::setParamAsUInt(const CStringUtf8& name, uint32_t value)
{
    setParam(name, CStringUtf8::fromUInt32(value, 10));
}

void CNotification::setParamAsFunds(const CStringUtf8& name, int64_t amount)
{
    setParam(name, CStringUtf8::fromInt64(amount, 10));
}

void CNotification::setObjectId(uint32_t id)
{
    setParamAsObjectId(kObjectId, id);
}
void CNotification::setTag(const CStringUtf8& tag)
{
    setParam(kTag, tag);
}
void CNotification::setIntParam(int32_t value)
{
    setParamAsInt(kIntParam, value);
}
void CNotification::setUIntParam(uint32_t value)
{
    setParamAsUInt(kUIntParam, value);
}
void CNotification::setFundsParam(int64_t amount)
{
    setParamAsFunds(kFundsParam, amount);
}

bool CNotification::containsListValue(int32_t value) const
{
    for (const int32_t item : list)
    {
        if (item == value)
            return true;
    }
    return false;
}

CNotificationQueue::~CNotificationQueue()
{
    hol::base::system::CMutexLocker lock(m_mutex);
    for (CNotification* notification : m_items)
        delete notification;
    m_items.clear();
}

void CNotificationQueue::push(CNotification* notification)
{
    if (!notification)
        return;
    hol::base::system::CMutexLocker lock(m_mutex);
    m_items.push_back(notification);
}

void CNotificationQueue::push(std::unique_ptr<CNotification> notification)
{
    // Released only once the list holds it: a failed lock or entry leaves
    // nothing behind.
    if (!notification)
        return;
    hol::base::system::CMutexLocker lock(m_mutex);
    m_items.push_back(notification.get());
    notification.release();
}

void CNotificationQueue::pushNew(NotificationType kind)
{
    push(std::make_unique<CNotification>(kind));
}

void CNotificationQueue::pushNew(NotificationType kind, uint32_t objectId)
{
    push(makeNotification(kind, objectId));
}

std::unique_ptr<CNotification> makeNotification(NotificationType kind, uint32_t objectId,
                                                const void* requester)
{
    auto notification = std::make_unique<CNotification>(kind);
    notification->setObjectId(objectId);
    notification->requester = requester;
    return notification;
}

CNotification* CNotificationQueue::pop()
{
    hol::base::system::CMutexLocker lock(m_mutex);
    if (m_items.empty())
        return nullptr;
    CNotification* first = m_items.front();
    m_items.pop_front();
    return first;
}

} // namespace Zavez::cdm
