/*
 * Builds the route table, pairing each route name with a function that makes a new screen for a
 * context; the editor route shows a placeholder titled "Mod editor".
 */
#include "AppRoutes.h"

#include "HomeLinks.h"
#include "HomeScreen.h"
#include "NewModScreen.h"
#include "PlaceholderScreen.h"

namespace vlt {

namespace {

std::unique_ptr<QWidget> createHome(ScreenContext& context)
{
    return std::make_unique<HomeScreen>(context, builtHomeLinks());
}

std::unique_ptr<QWidget> createNewMod(ScreenContext& context)
{
    return std::make_unique<NewModScreen>(context);
}

std::unique_ptr<QWidget> createEditor(ScreenContext& context)
{
    // The placeholder takes only the navigator from the context.
    return std::make_unique<PlaceholderScreen>(QStringLiteral("Mod editor"), context.navigator);
}

}  // namespace

const std::array<Route, 3> ROUTES = {{
    {HOME_ROUTE, &createHome},
    {NEW_MOD_ROUTE, &createNewMod},
    {EDITOR_ROUTE, &createEditor},
}};

}  // namespace vlt
