#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zavez
{

// The server's custom options: named texts with free attributes (addresses
// of web pages, refresh intervals, endpoint names), plus per-skin variants.
// A skin sees its own options first, then the top-level ones it does not
// redefine. Copies share the skin configurations used for look-ups.
class CCustomOptionsConfig : public hol::base::config::IConfigurable
{
public:
    struct Option
    {
        hol::base::CStringUtf8 name;
        hol::base::CStringUtf8 value;
        bool useInClient = false;
        std::vector<std::pair<hol::base::CStringUtf8, hol::base::CStringUtf8>> attributes;
    };

    CCustomOptionsConfig() = default;
    explicit CCustomOptionsConfig(bool skinSection) : m_skinSection(skinSection) {}

    // Reads the "custom-options" section; all or nothing.
    void configure(const hol::base::xml::CXmlElem element) override;
    // Drops the options; the skins stay.
    void setDefaults() override;
    // The section as read: top-level options, then each skin with its own.
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;

    void saveForSkin(hol::base::xml::CXmlWriter& writer, const hol::base::CStringUtf8& skinName,
                     bool clientView) const;
    // A self-contained "custom-options" element with the options meant for
    // the client, as the skin sees them.
    void saveClientView(hol::base::xml::CXmlWriter& writer, const hol::base::CStringUtf8& skinName) const;

    // First option of that name (exact bytes); empty when there is none.
    hol::base::CStringUtf8 getOptionValue(const hol::base::CStringUtf8& name) const;
    hol::base::CStringUtf8 getOptionAttribute(const hol::base::CStringUtf8& name,
                                              const hol::base::CStringUtf8& attribute) const;
    // An empty text gives the default. A text that is no 32-bit decimal
    // number is logged and also gives the default: these values come from
    // the server and feed timers and limits, which must not fail on them.
    int32_t getOptionInt(const hol::base::CStringUtf8& name, int32_t defaultValue) const;
    int32_t getOptionAttributeInt(const hol::base::CStringUtf8& name, const hol::base::CStringUtf8& attribute,
                                  int32_t defaultValue) const;
    void getSkinKeys(std::set<hol::base::CStringUtf8>& keys) const;

    bool isSkinSection() const { return m_skinSection; }
    const std::vector<Option>& options() const { return m_options; }

private:
    const Option* findOption(const hol::base::CStringUtf8& name) const;

    bool m_skinSection = false;
    std::vector<Option> m_options;
    std::unordered_map<hol::base::CStringUtf8, std::shared_ptr<CCustomOptionsConfig>> m_skins;
    std::vector<std::pair<hol::base::CStringUtf8, CCustomOptionsConfig>> m_skinList;
};

} // namespace Zavez
