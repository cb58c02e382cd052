#pragma once

#include <QValidator>

namespace vlt {

// Keeps a single-line field on one line: line feeds and carriage returns that
// arrive by pasting are dropped, as a browser's text field does. A line break in
// a mod's name would otherwise end up in the file's header and make it unreadable.
class SingleLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};

}  // namespace vlt
