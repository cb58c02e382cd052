#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

#include "BoundNumbers.h"
#include "PackageCheck.h"
#include "PackageRecord.h"
#include "ResearchRecord.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace vlt {

class FiguresGrid;
class NumberField;
class Theme;

// The panel in which the user edits one package: its type, pin count and image, its stats,
// costs and limits, and whether it needs a research entry of its own, with that entry's costs,
// unlock conditions and place in the research tree. The user never types the full name: the
// form composes it from the pin count and the package-name part.
class PackageForm : public QWidget {
    Q_OBJECT
public:
    // The form works on its own copies of `package` and of its research entry `research`; the
    // owner gets the result through saveRequested. The form never sees the document.
    PackageForm(const PackageRecord& package, const std::optional<ResearchRecord>& research, const Theme& theme,
                QWidget* parent = nullptr);

    // Starts over on copies of other records: the form then shows and behaves exactly as one
    // newly made for them, whatever was done in it before.
    void edit(const PackageRecord& package, const std::optional<ResearchRecord>& research);

    // Starts over on what a form held before (a recovery copy's): the copies and the name's parts
    // as they were typed.
    void resume(const PackageDraft& draft);

    // The working copies: the package as the form shows it (a number field left empty holds
    // NaN) and its research entry, which the form creates when the user asks for research.
    const PackageRecord& package() const { return package_; }
    const std::optional<ResearchRecord>& research() const { return research_; }
    // Everything the form holds, as its save check takes it.
    PackageDraft draft() const { return {package_, research_, packageType_, packageName_, numPins_}; }

    // The message currently shown by the owner (markup), empty for none. While it is not empty
    // the form is frozen. The owner calls this when it shows a message (its own or the form's)
    // and with an empty text once the user confirms the message.
    void setNotifText(const QString& markup);
    const QString& notifText() const { return notifText_; }

    // The confirm button: corrects what may be corrected, reports the first fault it finds
    // through notifTextChanged, and hands the owner the package and its research entry when
    // there is none.
    void save();

    const QString& packageType() const { return packageType_; }
    const QString& packageName() const { return packageName_; }
    std::optional<double> numPins() const { return numPins_; }
    bool isFrozen() const { return !notifText_.isEmpty(); }

signals:
    void notifTextChanged(const QString& markup);  // the form's save check failed with this message
    // The form's own checks passed (onSave): the package and its research entry as they are to
    // be committed.
    void saveRequested(const vlt::PackageRecord& package, const std::optional<vlt::ResearchRecord>& research);
    void cancelRequested();  // the cancel button (onCancel)
    // The user changed what the form holds (draft()), by typing, choosing or ticking.
    void draftChanged();

private:
    QWidget* buildIdentityRow(QWidget* parent);
    QWidget* buildStats(QWidget* parent);
    QWidget* buildBasics(QWidget* parent);
    QWidget* buildResearchColumn(QWidget* parent);
    QWidget* buildLimitations(QWidget* parent);

    void openPackage();
    void showAll();
    void composeName();
    void chooseType(int index);
    void toggleResearched(bool ticked);
    void showResearchValues();
    void showPackageValues();
    void refreshFigures();
    void refreshImage();
    void refreshResearchVisibility();
    void applyFrozen();
    void report(const QString& markup);
    void showCorrections(const PackageDraft& checked);
    bool researchShown() const;
    // The number in the field of `member`, an empty field counting as 0.
    double numberOr0(double PackageRecord::*member) const;

    PackageRecord package_;
    std::optional<ResearchRecord> research_;
    const Theme& theme_;

    QString packageType_;
    QString packageName_;
    std::optional<double> numPins_;
    QString notifText_;

    // What the user types goes straight into the package's or the research entry's copy; the
    // package's figures follow its own numbers.
    BoundNumbers<PackageRecord> packageNumbers_;
    BoundNumbers<ResearchRecord> researchNumbers_;

    QScrollArea* scroll_ = nullptr;
    FiguresGrid* figuresGrid_ = nullptr;
    QLabel* heading_ = nullptr;
    QComboBox* typeSelect_ = nullptr;
    QLineEdit* customName_ = nullptr;
    NumberField* pins_ = nullptr;
    QComboBox* imageSelect_ = nullptr;
    QLabel* imagePreview_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* ratio_ = nullptr;
    QGroupBox* researchBox_ = nullptr;
    QCheckBox* researched_ = nullptr;
    QLabel* clockReadout_ = nullptr;
    QComboBox* coreSelect_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

}  // namespace vlt
