// The table scene's tests run in the shared Widgets-and-Quick test
// application; at the end the scene's own engine goes too, so that
// LeakSanitizer reads no JavaScript heap as leaked.

#include "gui/table/scene/TableSceneEngine.h"

#include <gtest/gtest.h>

namespace
{

class CSceneEngineEnvironment : public ::testing::Environment
{
public:
    void TearDown() override { Zavez::gui::releaseTableSceneEngine(); }
};

const auto* const g_sceneEngineEnvironment = ::testing::AddGlobalTestEnvironment(new CSceneEngineEnvironment);

} // namespace
