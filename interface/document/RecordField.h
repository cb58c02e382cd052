#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace vlt {

enum class FieldKind { Text, Number };

// How a text field's values spread over the rows of a long mod: a name is its
// row's own, while images, core settings, tabs and categories repeat from row
// to row, so the reader shares one string among the rows that repeat a value.
enum class TextValues { Distinct, Repeated };

// One field of a row record: its key (the record's member name as the program
// shows it), its kind, where it lives in the record and the value the file
// reader gives it when a row leaves it out. Exactly one of `text` and `number`
// is set, as `kind` says.
template <typename Record>
struct RecordField {
    QStringView key;
    FieldKind kind = FieldKind::Text;
    QString Record::*text = nullptr;
    double Record::*number = nullptr;
    QStringView defaultText;
    double defaultNumber = 0;
    TextValues values = TextValues::Distinct;
};

template <typename Record>
constexpr RecordField<Record> textField(QStringView key, QString Record::*member, QStringView defaultText,
                                        TextValues values)
{
    return {key, FieldKind::Text, member, nullptr, defaultText, 0, values};
}

template <typename Record>
constexpr RecordField<Record> numberField(QStringView key, double Record::*member, double defaultNumber)
{
    return {key, FieldKind::Number, nullptr, member, {}, defaultNumber, TextValues::Distinct};
}

// The field of `fields` whose key is `key` (exact, case counts), or null.
template <typename Record, std::size_t N>
constexpr const RecordField<Record>* findField(const std::array<RecordField<Record>, N>& fields, QStringView key)
{
    for (const RecordField<Record>& field : fields) {
        if (field.key == key)
            return &field;
    }
    return nullptr;
}

// Copies one field's value from `from` to `to`.
template <typename Record>
void copyField(const RecordField<Record>& field, const Record& from, Record& to)
{
    if (field.kind == FieldKind::Text)
        to.*field.text = from.*field.text;
    else
        to.*field.number = from.*field.number;
}

// A record with every field at the value the file reader gives a missing one.
template <typename Record, std::size_t N>
Record recordOfDefaults(const std::array<RecordField<Record>, N>& fields)
{
    Record record;
    for (const RecordField<Record>& field : fields) {
        if (field.kind == FieldKind::Text)
            record.*field.text = field.defaultText.toString();
        else
            record.*field.number = field.defaultNumber;
    }
    return record;
}

// Calls `visit(std::integral_constant<std::size_t, I>{})` for I = 0 .. N-1 in
// order, as long as it returns true; gives how many calls returned true. The
// index reaches `visit` as a constant, so a row's fields can be walked with
// each field's kind and member known when compiling, as code written out by
// hand would be.
template <std::size_t N, typename Visit>
constexpr std::size_t visitFieldsWhile(Visit&& visit)
{
    std::size_t done = 0;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        static_cast<void>(((visit(std::integral_constant<std::size_t, I>{}) && (++done, true)) && ...));
    }
    (std::make_index_sequence<N>{});
    return done;
}

}  // namespace vlt
