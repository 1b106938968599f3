#include "config/CustomOptionsConfig.h"
#include "config/SectionXml.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"

#include <utility>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlAttribute;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

namespace
{

hol::base::logging::CLogger s_log("Zavez.CustomOptionsConfig");

CCustomOptionsConfig::Option readOption(const CXmlElem& element)
{
    CCustomOptionsConfig::Option option;
    for (CXmlAttribute attribute = element.firstAttribute(); !attribute.isNull();
         attribute = attribute.next())
    {
        const CStringUtf8 name = attribute.name();
        CStringUtf8 value = attribute.value();
        if (name == "name")
        {
            option.name = std::move(value);
        }
        else if (name == "value")
        {
            option.value = std::move(value);
        }
        else if (name == "use-in-client")
        {
            option.useInClient = value == "true";
        }
        else if (!name.isEmpty() && !value.isEmpty())
        {
            option.attributes.emplace_back(name, std::move(value));
        }
    }
    return option;
}

bool hasOption(const std::vector<CCustomOptionsConfig::Option>& options, const CStringUtf8& name)
{
    for (const auto& option : options)
    {
        if (option.name == name)
        {
            return true;
        }
    }
    return false;
}

int32_t optionInt(const CStringUtf8& optionName, const CStringUtf8& text, int32_t defaultValue)
{
    if (text.isEmpty())
    {
        return defaultValue;
    }
    try
    {
        return text.toInt32(10);
    }
    catch (const hol::base::EConversionException& e)
    {
        HOL_LOG_WARN(s_log, CStringUtf8("CCustomOptionsConfig: option ") + optionName + " is no number (" +
                                e.message() + "); the default " + CStringUtf8::fromInt32(defaultValue) +
                                " is used");
        return defaultValue;
    }
}

} // namespace

void CCustomOptionsConfig::configure(const CXmlElem element)
{
    sectionxml::requireElement(element);
    CCustomOptionsConfig fresh(m_skinSection);
    sectionxml::forEachChild(
        element,
        [&](const CXmlElem& child)
        {
            const CStringUtf8 name = child.name();
            if (name == "option")
            {
                Option option = readOption(child);
                if (!option.name.isEmpty() && !option.value.isEmpty())
                {
                    fresh.m_options.push_back(std::move(option));
                }
            }
            else if (name == "skin" && !fresh.m_skinSection)
            {
                const CStringUtf8 key = child.attribute("name").value().toLower();
                if (key.trimmed().isEmpty())
                {
                    return;
                }
                auto skin = std::make_shared<CCustomOptionsConfig>(true);
                skin->configure(child);
                fresh.m_skinList.emplace_back(key, *skin);
                fresh.m_skins.emplace(key, std::move(skin));
            }
            else
            {
                HOL_LOG_WARN(s_log, CStringUtf8("CCustomOptionsConfig::configure.Unknown node:") + name);
            }
        });
    if (!fresh.m_skinSection)
    {
        for (const auto& option : fresh.m_options)
        {
            for (auto& skin : fresh.m_skins)
            {
                if (!hasOption(skin.second->m_options, option.name))
                {
                    skin.second->m_options.push_back(option);
                }
            }
        }
    }
    *this = std::move(fresh);
}

void CCustomOptionsConfig::setDefaults()
{
    m_options.clear();
}

void CCustomOptionsConfig::save(CXmlWriter& writer)
{
    static_cast<const CCustomOptionsConfig&>(*this).save(writer);
}

void CCustomOptionsConfig::save(CXmlWriter& writer) const
{
    saveForSkin(writer, CStringUtf8(), false);
}

void CCustomOptionsConfig::saveForSkin(CXmlWriter& writer, const CStringUtf8& skinName, bool clientView) const
{
    if (clientView)
    {
        writer.writeStartElement("custom-options");
    }
    const CStringUtf8 key = skinName.trimmed().toLower();
    const std::vector<Option>* options = &m_options;
    if (!key.isEmpty() && key != "default")
    {
        const auto skin = m_skins.find(key);
        if (skin != m_skins.end())
        {
            options = &skin->second->m_options;
        }
    }
    for (const auto& option : *options)
    {
        if (clientView && !option.useInClient)
        {
            continue;
        }
        writer.writeStartElement("option");
        writer.writeAttribute("name", option.name);
        writer.writeAttribute("value", option.value);
        for (const auto& attribute : option.attributes)
        {
            writer.writeAttribute(attribute.first, attribute.second);
        }
        if (!clientView)
        {
            writer.writeAttribute("use-in-client", sectionxml::boolText(option.useInClient));
        }
        writer.writeEndElement();
    }
    if (key.isEmpty() && !clientView)
    {
        for (const auto& skin : m_skinList)
        {
            writer.writeStartElement("skin");
            writer.writeAttribute("name", skin.first);
            skin.second.saveForSkin(writer, CStringUtf8(), false);
            writer.writeEndElement();
        }
    }
    if (clientView)
    {
        writer.writeEndElement();
    }
}

void CCustomOptionsConfig::saveClientView(CXmlWriter& writer, const CStringUtf8& skinName) const
{
    saveForSkin(writer, skinName, true);
}

const CCustomOptionsConfig::Option* CCustomOptionsConfig::findOption(const CStringUtf8& name) const
{
    for (const auto& option : m_options)
    {
        if (option.name == name)
        {
            return &option;
        }
    }
    return nullptr;
}

CStringUtf8 CCustomOptionsConfig::getOptionValue(const CStringUtf8& name) const
{
    const Option* option = findOption(name);
    return option != nullptr ? option->value : CStringUtf8();
}

CStringUtf8 CCustomOptionsConfig::getOptionAttribute(const CStringUtf8& name,
                                                     const CStringUtf8& attribute) const
{
    const Option* option = findOption(name);
    if (option != nullptr)
    {
        for (const auto& pair : option->attributes)
        {
            if (pair.first == attribute)
            {
                return pair.second;
            }
        }
    }
    return CStringUtf8();
}

int32_t CCustomOptionsConfig::getOptionInt(const CStringUtf8& name, int32_t defaultValue) const
{
    return optionInt(name, getOptionValue(name), defaultValue);
}

int32_t CCustomOptionsConfig::getOptionAttributeInt(const CStringUtf8& name, const CStringUtf8& attribute,
                                                    int32_t defaultValue) const
{
    return optionInt(name, getOptionAttribute(name, attribute), defaultValue);
}

void CCustomOptionsConfig::getSkinKeys(std::set<CStringUtf8>& keys) const
{
    for (const auto& skin : m_skins)
    {
        keys.insert(skin.first);
    }
}

} // namespace Zavez
