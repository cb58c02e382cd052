#pragma once

#include <QString>

namespace vlt {

// The three texts every new mod needs, as typed or as cleaned.
struct NewModFields {
    QString name;
    QString author;
    QString version;

    friend bool operator==(const NewModFields&, const NewModFields&) = default;
};

// Which of the three fields carry the error mark.
struct NewModFieldFlags {
    bool name = false;
    bool author = false;
    bool version = false;

    friend bool operator==(const NewModFieldFlags&, const NewModFieldFlags&) = default;
};

struct NewModCheck {
    NewModFields cleaned;
    NewModFieldFlags faulty;
    QString errorText;  // empty when the mod may be created

    bool passed() const { return errorText.isEmpty(); }
};

inline constexpr char16_t EMPTY_FIELD_MESSAGE[] = u"All fields must be filled in!";
inline constexpr char16_t BRACKET_MESSAGE[] = u"Names must not contain square brackets []!";

// White space trimmed at both ends, then cut to `limit` UTF-16 code units.
// A cut never leaves half of a surrogate pair behind.
QString cleanNewModField(const QString& typed, int limit);

// Cleans the three texts and checks them: an empty field, then a field with a
// square bracket. When both faults occur the bracket message wins, and every
// faulty field is flagged.
NewModCheck checkNewMod(const NewModFields& typed);

}  // namespace vlt
