#include "gui/ZavezDialogsHolder.h"

#include "gui/ui/ZavezDialog.h"

#include "scl/ui/Form.h"
#include "scl/ui/Window.h"

#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace Zavez::gui
{

namespace
{

hol::base::logging::CLogger s_log("GUI.ZavezDialogsHolder");

using hol::base::CStringUtf8;

// The dialog's native top-level window, or null.
QWindow* nativeTopLevelWindow(IZavezDialog* dialog)
{
    scl::IWindow* window = scl::WIN(dialog);
    if (!window->isWindow() || !window->isTopLevel())
        return nullptr;
    QObject* object = window->qObject();
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->windowHandle();
    return qobject_cast<QWindow*>(object);
}

} // namespace

CZavezDialogsHolder::~CZavezDialogsHolder()
{
    for (const auto& entry : m_zavezDialogs)
    {
        IZavezDialog* dialog = entry.second;
        if (IZavezDialog::isZavezDialog(dialog) && dialog->dialogsHolder() == this)
            dialog->setDialogsHolder(nullptr);
    }
}

IZavezDialog* CZavezDialogsHolder::findZavezDialog(const CStringUtf8& id, bool activate)
{
    auto it = m_zavezDialogs.find(id);
    if (it == m_zavezDialogs.end())
        return nullptr;
    IZavezDialog* dialog = it->second;
    if (activate)
        scl::FORM(dialog)->bringToFront();
    return dialog;
}

void CZavezDialogsHolder::registerZavezDialog(IZavezDialog* dialog, const CStringUtf8& id)
{
    auto it = m_zavezDialogs.find(id);
    if (it != m_zavezDialogs.end())
    {
        if (it->second == dialog)
        {
            HOL_LOG_WARN(s_log, "duplicate registration attempt!");
            return;
        }
        // An owner looks an identifier up before it opens a dialog under it:
        // the dialog already there stays, and stays findable.
        HOL_LOG_ERROR(s_log, "another dialog with the same ID exists!!!");
        hol::base::CSentryEvent report(
            hol::base::CSentryEvent::LevelError,
            "CZavezDialogsHolder::registerZavezDialog: Another dialog with the same ID "
            "exists");
        return;
    }
    for (auto entry = m_zavezDialogs.begin(); entry != m_zavezDialogs.end(); ++entry)
    {
        if (entry->second == dialog)
        {
            HOL_LOG_WARN(s_log,
                         "duplicate registration attempt - the Ptr already registered with another ID!!!");
            m_zavezDialogs.erase(entry);
            break;
        }
    }
    m_zavezDialogs.emplace(id, dialog);
}

void CZavezDialogsHolder::unregisterZavezDialog(IZavezDialog* dialog, const CStringUtf8& id, int)
{
    auto it = m_zavezDialogs.find(id);
    if (it != m_zavezDialogs.end() && it->second == dialog)
    {
        m_zavezDialogs.erase(it);
        return;
    }
    // A stale identifier (the dialog was renamed, or another dialog took the
    // name over): the entry that holds this dialog goes, never another's.
    for (auto entry = m_zavezDialogs.begin(); entry != m_zavezDialogs.end(); ++entry)
    {
        if (entry->second == dialog)
        {
            HOL_LOG_WARN(s_log, CStringUtf8("unregisterZavezDialog: ") +
                                    CStringUtf8::fromUInt64(reinterpret_cast<uintptr_t>(dialog), 16) +
                                    ", ID: " + id + ", type: " + typeid(*dialog).name() +
                                    " - found by Ptr!!!");
            m_zavezDialogs.erase(entry);
            return;
        }
    }
}

void CZavezDialogsHolder::changeZavezDialogId(const CStringUtf8& oldId, const CStringUtf8& newId)
{
    auto it = m_zavezDialogs.find(oldId);
    if (it == m_zavezDialogs.end())
    {
        HOL_LOG_WARN(s_log, CStringUtf8("changeZavezDialogId: ") + oldId + " - not found!");
        return;
    }
    IZavezDialog* dialog = it->second;
    m_zavezDialogs.erase(it);
    m_zavezDialogs[newId] = dialog;
}

void CZavezDialogsHolder::setAllDialogsSizeLocked(bool locked)
{
    // A dialog may unregister itself while it re-sizes: walk a copy.
    const DialogMap dialogs = m_zavezDialogs;
    for (const auto& entry : dialogs)
        if (IZavezDialog::isZavezDialog(entry.second))
            entry.second->setSizeLocked(locked);
}

void CZavezDialogsHolder::sortDialogsByWindowOrder(std::vector<IZavezDialog*>& dialogs)
{
    if (dialogs.size() < 2)
        return;
    const QWindowList order = QGuiApplication::topLevelWindows();
    std::vector<std::pair<int, IZavezDialog*>> ranked;
    ranked.reserve(dialogs.size());
    for (IZavezDialog* dialog : dialogs)
    {
        QWindow* native = nativeTopLevelWindow(dialog);
        const int position = native != nullptr ? static_cast<int>(order.indexOf(native)) : -1;
        ranked.emplace_back(position, dialog);
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b)
              {
                  if ((a.first < 0) != (b.first < 0))
                      return a.first >= 0;
                  return a.first >= 0 && a.first < b.first;
              });
    for (size_t i = 0; i < ranked.size(); ++i)
        dialogs[i] = ranked[i].second;
}

CStringUtf8 CZavezDialogsHolder::makeDialogId(uint32_t id)
{
    return CStringUtf8::fromUInt32(id, 10);
}

CStringUtf8 CZavezDialogsHolder::makeDialogIdP(uint32_t id)
{
    return makeDialogId(id) + "_p";
}

CStringUtf8 CZavezDialogsHolder::makeDialogIdFake(uint32_t id)
{
    return makeDialogId(id) + "_fake";
}

} // namespace Zavez::gui
