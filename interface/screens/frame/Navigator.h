#pragma once

#include <QStringView>

namespace vlt {

// Moves between the routes "/", "/new" and "/edit". The move happens after the
// caller returns: screens start it and do not wait for it.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void navigateTo(QStringView route) = 0;
};

}  // namespace vlt
