// A generated res.xml of 500 controls three levels deep: parsed by the skin
// loader and every control's node, position and rule read, against TinyXML
// parsing the same text plus childByPath of the same paths. Once with no
// language tag and once with "de" (every step tried as "name.de" first).
#include "support/BenchSupport.h"

#include "gui/base/NLSDictionary.h"
#include "gui/base/NLSTagProvider.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"

#include "hol/base/xml/XmlElem.h"

#include <tinyxml.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;

constexpr int kDialogs = 10;
constexpr int kPanels = 5;
constexpr int kControls = 10; // per panel: 500 in all

struct SSkin
{
    CStringUtf8 text;
    std::vector<CStringUtf8> paths;
};

const SSkin& skin()
{
    static const SSkin s_skin = []
    {
        SSkin result;
        std::string xml = "<res>";
        for (int d = 0; d < kDialogs; ++d)
        {
            const std::string dialog = "dlg-" + std::to_string(d);
            xml += "<" + dialog + "><pos x='0' y='0' w='800' h='600'/><resize x='K' y='K' w='K' h='K'/>";
            for (int p = 0; p < kPanels; ++p)
            {
                const std::string panel = "panel-" + std::to_string(p);
                xml += "<" + panel + "><pos x='" + std::to_string(p * 20) + "' y='40' w='300' h='200'/>";
                for (int c = 0; c < kControls; ++c)
                {
                    const std::string control = "btn-" + std::to_string(c);
                    xml += "<" + control + " visible='true'><pos x='" + std::to_string(c * 7) +
                           "' y='10' w='60' h='20' align='center'/><font face='Arial' size='11'/></" +
                           control + ">";
                    result.paths.push_back(CStringUtf8(("/" + dialog + "/" + panel + "/" + control).c_str()));
                }
                xml += "</" + panel + ">";
            }
            xml += "</" + dialog + ">";
        }
        xml += "</res>";
        result.text = CStringUtf8(xml.c_str());
        return result;
    }();
    return s_skin;
}

void setTag(bool on)
{
    Zavez::gui::CNLSDictionary::instance().setPrefix(on ? "de" : "");
}

void BM_SkinLoader(benchmark::State& state)
{
    setTag(state.range(0) != 0);
    Zavez::gui::CResFSDataProvider provider;
    Zavez::gui::CNLSTagProvider tags;
    Zavez::gui::CResLoader loader(&provider, &tags);
    loader.setSizes(Zavez::scl::CSize(800, 600), Zavez::scl::CSize(1024, 768));
    const SSkin& data = skin();
    for (auto _ : state)
    {
        loader.loadText(data.text);
        for (const CStringUtf8& path : data.paths)
        {
            benchmark::DoNotOptimize(loader.getNode(path));
            Zavez::scl::CPosition position;
            loader.loadPosition(path, position);
            Zavez::scl::CResizeParams rule;
            loader.loadResizeParams(path, rule);
            benchmark::DoNotOptimize(position);
            benchmark::DoNotOptimize(rule);
        }
    }
}
BENCHMARK(BM_SkinLoader)->Arg(0)->Arg(1)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_TinyXml(benchmark::State& state)
{
    const SSkin& data = skin();
    for (auto _ : state)
    {
        TiXmlDocument document;
        hol::base::xml::parseDocument(document, data.text);
        const hol::base::xml::CXmlElem root(document.RootElement());
        for (const CStringUtf8& path : data.paths)
            benchmark::DoNotOptimize(root.childByPath(path));
    }
}
BENCHMARK(BM_TinyXml)->Arg(0)->Arg(1)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runComparison(
        argc, argv, [] { skin(); },
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("500 controls, no tag (limit >= 0.5)", "BM_SkinLoader/0/iterations:50",
                         "BM_TinyXml/0/iterations:50");
            r.printRatio("500 controls, tag de (limit >= 0.25)", "BM_SkinLoader/1/iterations:50",
                         "BM_TinyXml/1/iterations:50");
            for (int tag : {0, 1})
                if (const auto* run = r.find("BM_SkinLoader/" + std::to_string(tag) + "/iterations:50"))
                    std::printf("skin loader, tag %s: %.2f ms per document (limit 50 ms)\n",
                                tag ? "de" : "off", run->wallSeconds * 1000.0);
        });
}
