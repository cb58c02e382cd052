#include "PackageSort.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "RecordFields.h"

namespace vlt {

namespace {

// The table sorts by the name and the six figures after it: the first seven fields of a row.
constexpr std::ptrdiff_t SORTABLE_FIELD_COUNT = 7;

const RecordField<PackageRecord>* sortField(QStringView key)
{
    const RecordField<PackageRecord>* field = findField(PACKAGE_FIELDS, key);
    return field && field - PACKAGE_FIELDS.data() < SORTABLE_FIELD_COUNT ? field : nullptr;
}

// Code unit by code unit, so a character outside the basic plane (a surrogate pair) sorts
// before U+E000..U+FFFF, as the names are stored.
std::u16string_view codeUnits(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.constData()), static_cast<std::size_t>(text.size())};
}

// Puts the rows in the order given by positions into the old list, moving each row once.
void applyOrder(QList<PackageRecord>& rows, const std::vector<qsizetype>& order)
{
    QList<PackageRecord> sorted;
    sorted.reserve(rows.size());
    for (const qsizetype from : order)
        sorted.append(std::move(rows[from]));
    rows = std::move(sorted);
}

}  // namespace

bool isSortKey(QStringView key)
{
    return sortField(key) != nullptr;
}

void sortPackages(QList<PackageRecord>& rows, QStringView key, bool descending)
{
    const std::vector<qsizetype> order = packageSortOrder(
        rows.size(), [&rows](qsizetype i) -> const PackageRecord& { return rows[i]; }, key, descending);
    if (!order.empty())
        applyOrder(rows, order);
}

// Rows are sorted as positions, not moved around while sorting: a record is large, a position
// (or a number with its position) is small, and ties broken by position keep the order stable.
std::vector<qsizetype> packageSortOrder(qsizetype count, const std::function<const PackageRecord&(qsizetype)>& package,
                                        QStringView key, bool descending)
{
    const RecordField<PackageRecord>* field = sortField(key);
    if (!field)
        return {};
    std::vector<qsizetype> order;
    order.reserve(static_cast<std::size_t>(count));
    if (field->kind == FieldKind::Text) {
        std::vector<std::u16string_view> names;
        names.reserve(static_cast<std::size_t>(count));
        for (qsizetype i = 0; i < count; ++i) {
            order.push_back(i);
            names.push_back(codeUnits(package(i).*(field->text)));
        }
        const auto name = [&names](qsizetype i) { return names[static_cast<std::size_t>(i)]; };
        if (descending)
            std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return name(b) < name(a); });
        else
            std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return name(a) < name(b); });
        return order;
    }
    // NaN compares false with everything, so it has no place in a strict order: those rows go
    // after the numbers, in the order they had.
    std::vector<std::pair<double, qsizetype>> numbers;
    std::vector<qsizetype> notNumbers;
    numbers.reserve(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const double value = package(i).*(field->number);
        if (std::isnan(value))
            notNumbers.push_back(i);
        else
            numbers.emplace_back(value, i);
    }
    if (descending)
        std::sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) {
            return a.first > b.first || (a.first == b.first && a.second < b.second);
        });
    else
        std::sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) {
            return a.first < b.first || (a.first == b.first && a.second < b.second);
        });
    for (const auto& number : numbers)
        order.push_back(number.second);
    order.insert(order.end(), notNumbers.begin(), notNumbers.end());
    return order;
}

}  // namespace vlt
