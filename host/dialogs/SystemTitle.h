#pragma once

#include <QString>
#include <QStringView>

namespace vlt {

// The longest title, in UTF-16 units, that the program hands the windowing system. A title
// shows on one line; a far longer one (a mod's name read from a file may run to millions of
// characters) exceeds what the system takes in one request.
inline constexpr qsizetype LONGEST_SYSTEM_TITLE = 256;

// `text` as a window or dialog title: unchanged when it is short enough, otherwise its start,
// never cut inside a character, followed by "…", LONGEST_SYSTEM_TITLE units at most in all.
QString systemTitle(QStringView text);

}  // namespace vlt
