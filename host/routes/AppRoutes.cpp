/*
 * Builds the route table, pairing each route name with a function that makes a new screen for a
 * context; the home screen also gets the built-in home links.
 */
#include "AppRoutes.h"

#include "EditorScreen.h"
#include "HomeLinks.h"
#include "HomeScreen.h"
#include "NewModScreen.h"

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
    return std::make_unique<EditorScreen>(context);
}

}  // namespace

// The entry count must match the size declared in the header.
const std::array<Route, 3> ROUTES = {{
    {HOME_ROUTE, &createHome},
    {NEW_MOD_ROUTE, &createNewMod},
    {EDITOR_ROUTE, &createEditor},
}};

}  // namespace vlt
