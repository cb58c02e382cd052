#pragma once

#include <functional>

namespace vlt {

class AppSession;

// Starts the program as a user starts it: the application object (which takes Qt's own options
// out of the arguments), the command line, the session with its window showing the home screen
// and loading the file the command line names, then the event loop, whose exit code it answers.
// A command line it cannot follow ends it with status 2 before any window shows.
// `beforeShow` (for measuring programs) sees the session just before its window shows.
int launchApplication(int& argc, char** argv, const std::function<void(AppSession&)>& beforeShow = {});

// Runs the program for `main`: what needs no window (help, the version, a check, a command line
// it cannot follow) with an application object that needs no display, the rest through
// launchApplication.
int runProgram(int& argc, char** argv);

}  // namespace vlt
