#pragma once

namespace Zavez::scl
{

// Registers the library's QML module files ("qrc:///private/Quick/Qml/...")
// with Qt's resource system. The library is static, so nothing else pulls
// them into the program; the first host item runs it, and later calls cost
// nothing.
void initQuickResources();

} // namespace Zavez::scl
