#include "scl/private/Quick/QuickResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function in the global namespace.
static void initSclQuickResources()
{
    Q_INIT_RESOURCE(SclQuick);
}

void Zavez::scl::initQuickResources()
{
    static const bool done = (initSclQuickResources(), true);
    (void)done;
}
