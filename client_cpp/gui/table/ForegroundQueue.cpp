#include "gui/table/ForegroundQueue.h"

namespace Zavez::gui
{

CForegroundQueue& CForegroundQueue::instance()
{
    static CForegroundQueue queue;
    return queue;
}

} // namespace Zavez::gui
