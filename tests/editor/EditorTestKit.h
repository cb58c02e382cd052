#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "EditorScreen.h"
#include "ModFileWriter.h"
#include "PackageRow.h"
#include "RecordDefaults.h"
#include "ScreenTestKit.h"

namespace vlt::test {

using namespace Qt::Literals::StringLiterals;

inline PackageRecord chip(const QString& name, double cost, double res = 1)
{
    PackageRecord p = newPackage();
    p.name = name;
    p.cost = cost;
    p.res = res;
    return p;
}

inline ModDocument chipsMod(QList<PackageRecord> packages, std::optional<QList<ResearchRecord>> research = {})
{
    ModDocument document;
    document.meta = {u"Ann"_s, u"Chips"_s, u"1.0"_s, u"0.2.12"_s, u"1.0.0"_s};
    document.packages = std::move(packages);
    document.research = std::move(research);
    return document;
}

inline QStringList namesOf(const QList<PackageRecord>& packages)
{
    QStringList names;
    for (const PackageRecord& p : packages)
        names << p.name;
    return names;
}

// The names the table's rows show, in table order.
inline QStringList namesOf(const QList<PackageRow>& rows)
{
    QStringList names;
    for (const PackageRow& row : rows)
        names << row.package.name;
    return names;
}

// Finds a named child anywhere under `root`, failing the test when it is missing.
template <typename T>
T* child(const QWidget* root, const char* name)
{
    T* found = root->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Replaces what a field holds by typing, as the user does.
inline void retype(QWidget* field, const QString& text)
{
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
    else if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

// Picks an option of a select as the user does.
inline void choose(QComboBox* select, const QString& text)
{
    const int index = select->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    select->setCurrentIndex(index);
    emit select->activated(index);
}

inline void click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// An editor shown on a document in an active window, driven by the keys the user presses.
class ShownEditorTest : public ::testing::Test {
public:  // the cases' own gestures reach them
    void open(ModDocument document, QSize size = {1280, 720})
    {
        kit.store.set(std::move(document));
        screen = std::make_unique<EditorScreen>(kit.context);
        screen->resize(size);
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    // A key on whatever has the focus, as the user presses it.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
        deliverPendingAnswers();
    }

    ScreenTestKit kit;
    std::unique_ptr<EditorScreen> screen;
};

}  // namespace vlt::test
