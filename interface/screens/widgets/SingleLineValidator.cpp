/*
 * Every input ends Acceptable once line feeds and carriage returns are removed. The cursor moves
 * back by those before it: a, b, line feed, c, d with the cursor at 4 gives abcd with the cursor
 * at 3.
 */
#include "SingleLineValidator.h"

#include <algorithm>

namespace vlt {

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const
{
    const auto isBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
    if (std::none_of(input.cbegin(), input.cend(), isBreak))
        return Acceptable;
    int removedBeforeCursor = 0;
    for (int i = 0; i < pos && i < input.size(); ++i)
        removedBeforeCursor += isBreak(input.at(i)) ? 1 : 0;
    input.removeIf(isBreak);
    pos -= removedBeforeCursor;
    return Acceptable;
}

}  // namespace vlt
