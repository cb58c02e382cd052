#pragma once

#include <QStringList>

#include "Navigator.h"

namespace vlt::test {

// Remembers where screens asked to go, and goes nowhere.
class RecordingNavigator : public Navigator {
public:
    void navigateTo(QStringView route) override { routes.append(route.toString()); }
    QStringList routes;
};

}  // namespace vlt::test
