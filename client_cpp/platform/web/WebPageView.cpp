#include "platform/web/WebPageView.h"

#include "platform/web/NullWebPageView.h"

#include <utility>

namespace Zavez::platform
{

namespace
{

WebPageViewFactory& factorySlot()
{
    static WebPageViewFactory factory;
    return factory;
}

} // namespace

IWebPageView* createWebPageView(QWidget* parent)
{
    const WebPageViewFactory& factory = factorySlot();
    if (factory)
        return factory(parent);
    return new CNullWebPageView(parent);
}

void setWebPageViewFactory(WebPageViewFactory factory)
{
    factorySlot() = std::move(factory);
}

} // namespace Zavez::platform
