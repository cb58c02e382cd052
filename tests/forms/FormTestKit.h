#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>

#include "AssetSource.h"

namespace vlt::test {

class NoFormAssets : public AssetSource {
public:
    std::optional<QByteArray> load(QStringView) const override { return std::nullopt; }
};

// Replaces what a field holds by typing, as a user who selects all and types over it.
template <typename Field>
void retype(Field* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

}  // namespace vlt::test
