#pragma once

namespace Zavez::cc
{
class CNotificationPump;
}

namespace Zavez::cdm
{

class CClientDataModel;

// What a receiver of the model's notifications holds on to: the model and
// the pump that carries its notifications. Neither is owned.
class CDataModelLink
{
public:
    CDataModelLink(CClientDataModel* model, Zavez::cc::CNotificationPump* pump)
        : m_model(model), m_ntfPump(pump)
    {
    }
    virtual ~CDataModelLink() = default;

    CClientDataModel* dataModelPtr() const { return m_model; }
    Zavez::cc::CNotificationPump* notificationPump() const { return m_ntfPump; }

protected:
    CClientDataModel* m_model;
    Zavez::cc::CNotificationPump* m_ntfPump;
};

} // namespace Zavez::cdm
