#pragma once

#include <QByteArrayView>
#include <optional>

#include "ModMeta.h"

namespace vlt {

// Reads the header from a mod file's first line, in UTF-8: the values of its first five
// bracketed fields "[label: value]", found from left to right without overlap.
// A label is made of ASCII letters, digits, "_", "|" and spaces; a value is any
// text without "[" or "]" and is kept as it stands. Other text is ignored.
// Gives nothing when fewer than five fields are found.
std::optional<ModMeta> parseModHeader(QByteArrayView line);

}  // namespace vlt
