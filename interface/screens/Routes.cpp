/*
 * The route table: each of the three paths has a factory that ignores the context and returns a
 * placeholder showing that screen's title.
 */
#include "Routes.h"

#include "PlaceholderScreen.h"

namespace vlt {

namespace {

std::unique_ptr<QWidget> createHome(ScreenContext&)
{
    return std::make_unique<PlaceholderScreen>(QStringLiteral("Voltaria Mod Tool"));
}

std::unique_ptr<QWidget> createNewMod(ScreenContext&)
{
    return std::make_unique<PlaceholderScreen>(QStringLiteral("Create a New Mod"));
}

std::unique_ptr<QWidget> createEditor(ScreenContext&)
{
    return std::make_unique<PlaceholderScreen>(QStringLiteral("Mod editor"));
}

}  // namespace

const std::array<Route, 3> ROUTES = {{
    {HOME_ROUTE, &createHome},
    {NEW_MOD_ROUTE, &createNewMod},
    {EDITOR_ROUTE, &createEditor},
}};

}  // namespace vlt
