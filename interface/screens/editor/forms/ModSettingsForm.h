#pragma once

#include <QWidget>

#include "ModMeta.h"

class QLabel;
class QPushButton;

namespace vlt {

class CountedTextField;
class Theme;

// The mod's header in a small form: its name, its authors, its version and the game version
// it is made for, which the user can only bring up to the supported one. The form checks
// nothing: cleaning and committing are the owner's.
class ModSettingsForm : public QWidget {
    Q_OBJECT
public:
    // The form works on its own copy of `meta`; every keystroke changes the copy.
    ModSettingsForm(const ModMeta& meta, const Theme& theme, QWidget* parent = nullptr);

    // The working copy, as typed.
    const ModMeta& meta() const { return meta_; }

signals:
    void saveRequested(const vlt::ModMeta& typed);  // confirm (onSave), with the copy as typed
    void cancelRequested();                         // cancel (onCancel)
    void edited();                                  // the user changed the copy (meta())

private:
    void bind(CountedTextField* field, QString ModMeta::*target, int limit);
    void setToSupportedVersion();
    void refreshGameVersion();
    // Enter in a field: the first button that submits the form.
    void submit();

    ModMeta meta_;
    QLabel* gameVersion_;
    QPushButton* setToSupported_;
    QPushButton* cancel_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

}  // namespace vlt
