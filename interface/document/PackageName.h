#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace vlt {

// The parts of a package name such as "14 pin DIP".
struct PackageNameParts {
    QString packageName;  // 1 to MAX_PACKAGE_NAME_LENGTH characters
    QString packageType;  // "DIP", "PLCC", "PGA" or "Custom"
    int numPins = 0;      // MIN_PIN_COUNT to MAX_PIN_COUNT

    friend bool operator==(const PackageNameParts&, const PackageNameParts&) = default;
};

// Splits a package name at its leftmost "<digits> pin <part>", where "pin" may
// be written in any case and the part is a run of the characters U+0021-U+005F
// and U+0061-U+007A, cut to MAX_PACKAGE_NAME_LENGTH. Text around it is ignored;
// the pin count is clamped to MIN_PIN_COUNT..MAX_PIN_COUNT. Gives nothing when
// the name holds no such run.
std::optional<PackageNameParts> parsePackageName(QStringView name);

}  // namespace vlt
