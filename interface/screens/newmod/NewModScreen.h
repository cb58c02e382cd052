#pragma once

#include <QWidget>

#include "ScreenContext.h"

class QLabel;
class QPushButton;

namespace vlt {

class CountedTextField;

// Asks for a new mod's name, authors and version, checks them, stores a new
// empty mod and opens the editor. Escape leaves it, as its cancel button does.
class NewModScreen : public QWidget {
    Q_OBJECT
public:
    explicit NewModScreen(ScreenContext& context, QWidget* parent = nullptr);

    void createMod();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setErrorText(const QString& text);

    ModStore& store_;
    HostOperations& host_;
    Navigator& navigator_;

    CountedTextField* name_;
    CountedTextField* author_;
    CountedTextField* version_;
    QLabel* errorLabel_;
    QPushButton* cancel_;
    // Set once the checks passed: the mod is on its way to the store, and
    // further confirms must not store a second one.
    bool creating_ = false;
    bool shownBefore_ = false;
};

}  // namespace vlt
