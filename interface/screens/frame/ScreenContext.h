#pragma once

namespace vlt {

class HostOperations;
class ModStore;
class Navigator;
class Theme;

// What every screen is given: the shared document, the host, navigation and the look.
struct ScreenContext {
    ModStore& store;
    HostOperations& host;
    Navigator& navigator;
    const Theme& theme;
};

}  // namespace vlt
