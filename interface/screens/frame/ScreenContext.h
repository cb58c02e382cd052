#pragma once

namespace vlt {

class HostOperations;
class ModStore;
class Navigator;
class RecoveryKeeper;
class Theme;

// What every screen is given: the shared document, the host, navigation and the look, and the
// recovery copies where the program keeps them.
struct ScreenContext {
    ModStore& store;
    HostOperations& host;
    Navigator& navigator;
    const Theme& theme;
    RecoveryKeeper* recovery = nullptr;
};

}  // namespace vlt
