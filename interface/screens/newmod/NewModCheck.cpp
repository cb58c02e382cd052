/*
 * Cleans the three texts a new mod needs and judges them. The screen writes the cleaned texts back
 * into its fields, marks the flagged ones and shows errorText; an empty errorText means the mod
 * may be made.
 */
#include "NewModCheck.h"

#include <array>

#include "ModConstants.h"
#include "TextCut.h"
#include "TextTrim.h"

namespace vlt {

QString cleanNewModField(const QString& typed, int limit)
{
    // Trimming comes before the cut, so white space at either end never counts against the limit.
    QString text = cutAtCharacter(trimmedText(typed), limit);
    // A field's own length limit may have split a pair before; a lone high half is no character.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

NewModCheck checkNewMod(const NewModFields& typed)
{
    NewModCheck check;
    check.cleaned = {cleanNewModField(typed.name, MAX_MOD_NAME_LENGTH),
                     cleanNewModField(typed.author, MAX_AUTHOR_LENGTH),
                     cleanNewModField(typed.version, MAX_MOD_VERSION_LENGTH)};

    // Each cleaned text is paired with its flag, so both checks walk the fields in one order and
    // write straight into `check`.
    const std::array<std::pair<const QString*, bool*>, 3> fields = {{
        {&check.cleaned.name, &check.faulty.name},
        {&check.cleaned.author, &check.faulty.author},
        {&check.cleaned.version, &check.faulty.version},
    }};
    for (const auto& [text, flag] : fields) {
        if (text->isEmpty()) {
            *flag = true;
            check.errorText = QString::fromUtf16(EMPTY_FIELD_MESSAGE);
        }
    }
    // Runs after the empty check, so its message replaces that one when both faults occur, while
    // flags set by either pass stay set.
    for (const auto& [text, flag] : fields) {
        if (text->contains(u'[') || text->contains(u']')) {
            *flag = true;
            check.errorText = QString::fromUtf16(BRACKET_MESSAGE);
        }
    }
    return check;
}

}  // namespace vlt
