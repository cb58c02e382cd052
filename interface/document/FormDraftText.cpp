/*
 * Turns a form's draft into key=value pairs joined by '&' and reads such a line back. Writer
 * percent-encodes each value, so an '&' or '=' inside a value cannot split it; Reader splits on
 * them, decodes the values into a map and answers lookups by key. Records go field by field
 * through RecordFields, each key the form's prefix plus the field's key, and numbers through
 * numberText and numberOf, so a written number reads back as the same value. Reading fails as a
 * whole when any needed key is missing, holds bad UTF-8 or holds a number that does not parse.
 */
#include "FormDraftText.h"

#include <QList>
#include <QString>
#include <cmath>
#include <limits>
#include <map>

#include "RecordFields.h"

namespace vlt {

namespace {

constexpr QByteArrayView PACKAGE_FORM = "package";
constexpr QByteArrayView SETTINGS_FORM = "settings";
constexpr QByteArrayView PACKAGE_PREFIX = "p.";
constexpr QByteArrayView RESEARCH_PREFIX = "r.";

// The header's fields by key, so writing and reading the settings form walk the same list in the
// same order.
constexpr std::pair<QByteArrayView, QString ModMeta::*> META_KEYS[] = {
    {"m.author", &ModMeta::author},           {"m.name", &ModMeta::name},
    {"m.version", &ModMeta::version},         {"m.gameVersion", &ModMeta::gameVersion},
    {"m.toolVersion", &ModMeta::toolVersion},
};

// An empty string for NaN (an empty field), "inf" or "-inf" for infinities, otherwise 17
// significant digits, enough for any double to read back unchanged: 0.1 is written
// 0.10000000000000001.
QByteArray numberText(double value)
{
    if (std::isnan(value))
        return {};
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    if (value == 0 && std::signbit(value))
        return "-0";  // which Qt's own writing would lose
    return QByteArray::number(value, 'g', std::numeric_limits<double>::max_digits10);
}

// The inverse of numberText: empty gives NaN, the two infinity spellings their infinities; any
// other text must parse as a finite number, or the field is unreadable.
std::optional<double> numberOf(const QByteArray& text)
{
    if (text.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "inf" || text == "-inf")
        return text == "inf" ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

class Writer {
public:
    void add(QByteArrayView key, const QByteArray& value)
    {
        if (!text_.isEmpty())
            text_ += '&';
        // Keys are written as they are and only the value is percent-encoded, so a key must
        // contain no '&' or '='.
        text_ += key.toByteArray() + '=' + value.toPercentEncoding();
    }
    void add(QByteArrayView key, const QString& value) { add(key, value.toUtf8()); }

    template <typename Record>
    void addRecord(QByteArrayView prefix, const Record& record)
    {
        for (const RecordField<Record>& field : RecordFields<Record>::all) {
            const QByteArray key = prefix.toByteArray() + field.key.toUtf8();
            if (field.kind == FieldKind::Text)
                add(key, record.*field.text);
            else
                add(key, numberText(record.*field.number));
        }
    }

    QByteArray take() { return std::move(text_); }

private:
    QByteArray text_;
};

class Reader {
public:
    explicit Reader(QByteArrayView text)
    {
        // Each pair splits at its first '=', so a later '=' belongs to the value; a pair without
        // one, or with an empty key, is passed over, and a key given twice keeps its last value.
        for (const QByteArrayView item : QByteArrayView(text).toByteArray().split('&')) {
            const qsizetype equals = item.indexOf('=');
            if (equals > 0)
                values_[item.first(equals).toByteArray()] =
                    QByteArray::fromPercentEncoding(item.sliced(equals + 1).toByteArray());
        }
    }

    bool has(QByteArrayView key) const { return values_.contains(key.toByteArray()); }
    std::optional<QByteArray> bytes(QByteArrayView key) const
    {
        const auto found = values_.find(key.toByteArray());
        if (found == values_.end())
            return std::nullopt;
        return found->second;
    }
    // Strict: a value that is not UTF-8 is no text of ours.
    std::optional<QString> text(QByteArrayView key) const
    {
        const std::optional<QByteArray> value = bytes(key);
        if (!value || !QUtf8StringView(*value).isValidUtf8())
            return std::nullopt;
        return QString::fromUtf8(*value);
    }

    template <typename Record>
    std::optional<Record> record(QByteArrayView prefix) const
    {
        Record record;
        for (const RecordField<Record>& field : RecordFields<Record>::all) {
            const QByteArray key = prefix.toByteArray() + field.key.toUtf8();
            if (field.kind == FieldKind::Text) {
                std::optional<QString> value = text(key);
                // One unreadable field makes the whole record unreadable, never a half-filled one.
                if (!value)
                    return std::nullopt;
                record.*field.text = std::move(*value);
            } else {
                const std::optional<QByteArray> value = bytes(key);
                const std::optional<double> number = value ? numberOf(*value) : std::nullopt;
                if (!number)
                    return std::nullopt;
                record.*field.number = *number;
            }
        }
        return record;
    }

private:
    std::map<QByteArray, QByteArray> values_;
};

std::optional<FormDraft> readPackageForm(const Reader& reader)
{
    const std::optional<QByteArray> positionText = reader.bytes("position");
    bool numeric = false;
    // A position that is missing or not an integer leaves numeric false, which fails the draft
    // below.
    const qsizetype position = positionText ? positionText->toLongLong(&numeric) : -1;
    const std::optional<QString> type = reader.text("type");
    const std::optional<QString> part = reader.text("part");
    const std::optional<QByteArray> pinsText = reader.bytes("pins");
    const std::optional<double> pins = pinsText ? numberOf(*pinsText) : std::nullopt;
    std::optional<PackageRecord> package = reader.record<PackageRecord>(PACKAGE_PREFIX);
    if (!numeric || position < 0 || !type || !part || !pins || !package)
        return std::nullopt;
    PackageFormDraft form{position, {std::move(*package), std::nullopt, *type, *part, std::nullopt}};
    // An empty pins value reads as NaN and leaves the draft without a pin count, matching the
    // empty value formDraftText writes for one.
    if (!std::isnan(*pins))
        form.draft.numPins = *pins;
    // The research record counts as present only when its name key is; once it is, every one of
    // its fields must read.
    if (reader.has(RESEARCH_PREFIX.toByteArray() + "name")) {
        form.draft.research = reader.record<ResearchRecord>(RESEARCH_PREFIX);
        if (!form.draft.research)
            return std::nullopt;
    }
    return form;
}

std::optional<FormDraft> readSettingsForm(const Reader& reader)
{
    ModMeta meta;
    for (const auto& [key, member] : META_KEYS) {
        std::optional<QString> value = reader.text(key);
        if (!value)
            return std::nullopt;
        meta.*member = std::move(*value);
    }
    return meta;
}

}  // namespace

QByteArray formDraftText(const FormDraft& draft)
{
    Writer out;
    if (const auto* package = std::get_if<PackageFormDraft>(&draft)) {
        out.add("form", PACKAGE_FORM.toByteArray());
        out.add("position", QByteArray::number(package->position));
        out.add("type", package->draft.packageType);
        out.add("part", package->draft.packageName);
        out.add("pins", package->draft.numPins ? numberText(*package->draft.numPins) : QByteArray());
        out.addRecord(PACKAGE_PREFIX, package->draft.package);
        if (package->draft.research)
            out.addRecord(RESEARCH_PREFIX, *package->draft.research);
    } else {
        const ModMeta& meta = std::get<ModMeta>(draft);
        out.add("form", SETTINGS_FORM.toByteArray());
        for (const auto& [key, member] : META_KEYS)
            out.add(key, meta.*member);
    }
    return out.take();
}

std::optional<FormDraft> readFormDraftText(QByteArrayView text)
{
    const Reader reader(text);
    const std::optional<QByteArray> form = reader.bytes("form");
    // A missing or unknown form name compares unequal to both, giving nothing.
    if (form == PACKAGE_FORM)
        return readPackageForm(reader);
    if (form == SETTINGS_FORM)
        return readSettingsForm(reader);
    return std::nullopt;
}

}  // namespace vlt
