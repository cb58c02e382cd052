#pragma once

#include <functional>

namespace vlt {

class AppSession;

// Starts the program as a user starts it: the application object, the session with its
// window showing the home screen, then the event loop, whose exit code it answers.
// `beforeShow` (for measuring programs) sees the session just before its window shows.
int launchApplication(int& argc, char** argv, const std::function<void(AppSession&)>& beforeShow = {});

}  // namespace vlt
