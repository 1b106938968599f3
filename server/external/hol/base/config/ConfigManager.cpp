#include "hol/base/config/ConfigManager.h"

#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/system/File.h"
#include "hol/base/xml/XmlWriter.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace hol::base::config
{

namespace
{

hol::base::logging::CLogger s_log("Hol.Config");

// One element of the document that save writes.
struct SNode
{
    CStringUtf8 name;
    IConfigurable* object = nullptr;
    CStringUtf8 itemName;
    std::vector<std::unique_ptr<SNode>> children;
};

SNode* childNode(SNode& parent, const CStringUtf8& name)
{
    for (auto& child : parent.children)
    {
        if (child->name == name)
        {
            return child.get();
        }
    }
    parent.children.push_back(std::make_unique<SNode>());
    parent.children.back()->name = name;
    return parent.children.back().get();
}

void writeNode(xml::CXmlWriter& writer, const SNode& node)
{
    if (node.object != nullptr)
    {
        if (!node.children.empty())
        {
            throw EConfigException(
                "Nested root objects not supported, create separate brach for each object");
        }
        writer.writeEmptyLine();
        if (!node.itemName.isEmpty())
        {
            writer.writeComment(CStringUtf8("[ ") + node.itemName + CStringUtf8(" ]"));
        }
        writer.writeStartElement(node.name);
        node.object->save(writer);
        writer.writeEndElement();
        return;
    }
    writer.writeStartElement(node.name);
    for (const auto& child : node.children)
    {
        writeNode(writer, *child);
    }
    writer.writeEndElement();
}

} // namespace

void CConfigManager::addItem(const CStringUtf8& name, const CStringUtf8& path, IConfigurable* object,
                             bool reconfigurable, bool mandatory)
{
    m_items.push_back(SItem{name, path, object, reconfigurable, mandatory});
}

void CConfigManager::removeItem(IConfigurable* object)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
    {
        if (it->object == object)
        {
            m_items.erase(it);
            return;
        }
    }
}

void CConfigManager::configure(const xml::CXmlElem root)
{
    HOL_LOG_INFO(s_log, CStringUtf8("Configuring started"));
    for (const SItem& item : m_items)
    {
        configureItem(root, item);
    }
    HOL_LOG_INFO(s_log, CStringUtf8("Configuring finished"));
}

void CConfigManager::reconfigure(const xml::CXmlElem root)
{
    HOL_LOG_INFO(s_log, CStringUtf8("Reconfiguring started"));
    for (const SItem& item : m_items)
    {
        if (item.reconfigurable)
        {
            configureItem(root, item);
        }
    }
    HOL_LOG_INFO(s_log, CStringUtf8("Reconfiguring finished"));
}

void CConfigManager::configureItem(const xml::CXmlElem root, const SItem& item)
{
    try
    {
        if (item.mandatory || root.hasChildByPath(item.path))
        {
            HOL_LOG_INFO(s_log,
                         CStringUtf8("Configuring item '") + item.name + CStringUtf8("' from ") + item.path);
            const xml::CXmlElem element = root.childByPath(item.path);
            item.object->configure(element);
            HOL_LOG_INFO(s_log, CStringUtf8("Configured item '") + item.name + CStringUtf8("'"));
        }
        else
        {
            HOL_LOG_WARN(s_log, CStringUtf8("Configuring item '") + item.name + CStringUtf8("' from ") +
                                    item.path + CStringUtf8(" not found, use defaults"));
        }
    }
    catch (const std::exception& e)
    {
        HOL_LOG_ERROR(s_log, CStringUtf8("Can't configure item '") + item.name + CStringUtf8("' from ") +
                                 item.path + CStringUtf8(" [") + CStringUtf8(e.what()) + CStringUtf8("]"));
        {
            CSentryEvent event(CSentryEvent::LevelError);
            event.message().append("Can't configure item");
            event.addExtra(CStringUtf8("itemName"), item.name);
            event.addExtra(CStringUtf8("itemPath"), item.path);
            event.addExtra(CStringUtf8("error"), CStringUtf8(e.what()));
        }
        throw;
    }
}

void CConfigManager::save(xml::CXmlWriter& writer)
{
    SNode root;
    root.name = CStringUtf8("config");
    for (const SItem& item : m_items)
    {
        const std::string path(item.path.c_str());
        if (path.empty() || path[0] != '/')
        {
            throw EConfigException("Item path should start from '/'");
        }
        SNode* node = &root;
        size_t start = 1;
        while (start <= path.size())
        {
            size_t stop = path.find('/', start);
            if (stop == std::string::npos)
            {
                stop = path.size();
            }
            const std::string step = path.substr(start, stop - start);
            if (step.find('[') != std::string::npos)
            {
                throw EConfigException("Advanced paths (with []) not supported by save config");
            }
            // An empty step (a trailing "/") names no element, as in lookups.
            if (!step.empty())
            {
                node = childNode(*node, CStringUtf8(step.data(), step.size()));
            }
            start = stop + 1;
        }
        if (node->object != nullptr)
        {
            throw EConfigException("The duplicvated config paths detected");
        }
        node->object = item.object;
        node->itemName = item.name;
    }
    writer.writeHeader();
    writeNode(writer, root);
}

void CConfigManager::saveToFile(const CStringUtf8& path)
{
    xml::CXmlWriter writer;
    writer.setFormatting(true, ' ', 2);
    save(writer);
    system::CFile file(path, system::CFile::WriteOnly | system::CFile::Create | system::CFile::Truncate,
                       0600);
    file.write(writer.text().begin(), writer.text().byteSize());
}

} // namespace hol::base::config

namespace hol::base::system
{

CStringUtf8 loadFileToString(const CStringUtf8& path)
{
    HOL_LOG_INFO(hol::base::config::s_log, CStringUtf8("Loading file to string ") + path);
    CFile file(path, CFile::ReadOnly, 0600);
    file.seek(0, SEEK_END);
    const int64_t size = file.tell();
    file.seek(0, SEEK_SET);
    std::string buffer(static_cast<size_t>(size), '\0');
    const size_t got = size > 0 ? file.read(&buffer[0], buffer.size()) : 0;
    buffer.resize(got);
    // The text ends at its first NUL byte.
    return CStringUtf8(buffer.c_str());
}

} // namespace hol::base::system
