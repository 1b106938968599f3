#pragma once

#include "clientcore/NotificationPump.h"
#include "clientcore/NotificationSink.h"
#include "clientcore/QueuedNotificationSink.h"

#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/ModelClock.h"
#include "cdm/NewMessage.h"
#include "cdm/Notification.h"
#include "serializer/Message.h"
#include "serializer/MessageRegistry.h"
#include "wire/TableEvent.h"

#include <QApplication>
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zavez::test
{

// One application object for the whole test program (widgets, timers,
// queued calls).
inline QApplication& application()
{
    static int argc = 1;
    static char name[] = "clientcore-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A message of the type from the process-wide registry.
inline std::unique_ptr<Zavez::CMessage> newMessage(int32_t typeId)
{
    return std::unique_ptr<Zavez::CMessage>(Zavez::messageRegistry().createMessage(nullptr, typeId));
}

// A model without a lobby and a pump that the test drives itself: the
// model's loop does not run the pump, the test calls doWork and then lets
// the queued calls run.
struct CCarrier
{
    CCarrier() : model("", ""), pump(&model, false)
    {
        application();
        model.setExternalWorker(nullptr);
        Zavez::cdm::freezeModelClock(true);
    }
    ~CCarrier() { Zavez::cdm::freezeModelClock(false); }

    void push(std::unique_ptr<Zavez::cdm::CNotification> notification)
    {
        model.notifications().push(std::move(notification));
    }
    // A plain notification of the kind, its object id marking it.
    void pushKind(uint32_t kind, uint32_t objectId = 0) { model.notifications().pushNew(kind, objectId); }
    // A "TableEvent" message notification for the table and entry.
    void pushTableEvent(uint32_t tableId, uint32_t entry, bool fastFold, uint32_t marker)
    {
        auto notification = std::make_unique<Zavez::cdm::CNotification>(Zavez::cdm::ntMessage);
        notification->message = newMessage(26);
        Zavez::CTableEvent& event =
            Zavez::cdm::recordField<Zavez::CTableEvent>(*notification->message, "event");
        event.tableId = tableId;
        event.playerEntryIdx = entry;
        notification->setParamAsInt("isFastFoldTable", fastFold ? 1 : 0);
        notification->setObjectId(marker);
        push(std::move(notification));
    }
    // One pass, then every queued call.
    void deliver()
    {
        pump.doWork();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    static void advanceSeconds(int seconds) { Zavez::cdm::advanceModelClock(int64_t(seconds) * 1000000); }

    Zavez::cdm::CClientDataModel model;
    Zavez::cc::CNotificationPump pump;
};

// A receiver that records what reaches it: "kind:objectId" per notification
// and the names of the hooks called.
class CRecordingReceiver : public Zavez::cc::IQueuedNotificationSink
{
public:
    explicit CRecordingReceiver(uint32_t mask = 0) : mask(mask) {}

    void processNotification(const Zavez::cdm::CNotification* n) override
    {
        received.push_back(std::to_string(n->kind) + ":" + std::to_string(n->getObjectId()));
        calls.push_back("process");
    }
    uint32_t getNotificationMask() override { return mask; }
    void onRequestPendingChanged(bool pending) override
    {
        calls.push_back(pending ? "update(pending)" : "update");
    }
    bool isLoginFailed(const Zavez::cdm::CNotification*) override
    {
        calls.push_back("isLoginFailed");
        return false;
    }
    void onLoginFailed(const Zavez::cdm::CNotification*) override
    {
        calls.push_back("onLoginFailed");
        if (onLoginFailedAction)
            onLoginFailedAction();
    }
    void showServerError(const Zavez::cdm::CNotification*) override { calls.push_back("showServerError"); }
    void onAuthorizationLost() override { calls.push_back("onAuthorizationLost"); }
    bool hasStoredCall() override { return storedCall; }
    void invokeStoredCall() override { calls.push_back("invokeStoredCall"); }
    void clearStoredCall() override
    {
        storedCall = false;
        calls.push_back("clearStoredCall");
    }

    uint32_t mask;
    bool storedCall = false;
    std::function<void()> onLoginFailedAction;
    std::vector<std::string> received;
    std::vector<std::string> calls;
};

} // namespace zavez::test
