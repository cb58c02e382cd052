/*
 * Keeps names in an open-addressed table with linear probing: each slot holds a hash and an index
 * into names_, where names sit in insertion order with their bytes and number. insert grows the
 * slots before they would be more than half full, so every probe meets an empty slot and ends;
 * find and insert share slotOf.
 */
#include "Utf8NameTable.h"

#include <QHashFunctions>
#include <cstring>

#include "LargePages.h"

namespace vlt {

quint32 Utf8NameTable::hashOf(QByteArrayView name)
{
    return quint32(qHash(name, QHashSeed::globalSeed()));
}

void Utf8NameTable::reserve(qsizetype names)
{
    names_.reserve(names);
    preferLargePages(names_);
    // The smallest power of two, from 16, that keeps the names at most half the slots:
    // reserve(100) gives 256.
    qsizetype slotCount = 16;
    while (slotCount < 2 * names)
        slotCount *= 2;
    if (slotCount > slots_.size())
        grow(slotCount);
}

qsizetype Utf8NameTable::slotOf(QByteArrayView name, quint32 hash) const
{
    const qsizetype mask = slots_.size() - 1;
    for (qsizetype at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.name < 0)
            return at;
        if (slot.hash != hash)
            continue;
        const Name& held = names_[slot.name];
        if (held.size == quint32(name.size()) &&
            (name.isEmpty() || std::memcmp(held.data, name.data(), held.size) == 0))
            return at;
    }
}

std::optional<qint32> Utf8NameTable::find(QByteArrayView name) const
{
    if (names_.isEmpty())
        return std::nullopt;
    const Slot& slot = slots_[slotOf(name, hashOf(name))];
    if (slot.name < 0)
        return std::nullopt;
    return names_[slot.name].number;
}

std::pair<qint32, bool> Utf8NameTable::insert(QByteArrayView name, qint32 number)
{
    // Grows first, so the half-full rule holds counting the new name.
    if (2 * (names_.size() + 1) > slots_.size())
        grow(std::max<qsizetype>(16, 2 * slots_.size()));
    const quint32 hash = hashOf(name);
    Slot& slot = slots_[slotOf(name, hash)];
    // A name already held keeps its first number; the new one is dropped.
    if (slot.name >= 0)
        return {names_[slot.name].number, false};
    slot = {hash, qint32(names_.size())};
    names_.append({name.data(), quint32(name.size()), number});
    return {number, true};
}

void Utf8NameTable::grow(qsizetype slotCount)
{
    QList<Slot> fresh;
    fresh.reserve(slotCount);
    preferLargePages(fresh);
    fresh.resize(slotCount);
    QList<Slot> old = std::exchange(slots_, std::move(fresh));
    const qsizetype mask = slotCount - 1;
    for (const Slot& slot : old) {
        if (slot.name < 0)
            continue;
        // Old slots hold distinct names, so each goes to the first free slot its stored hash leads
        // to, without comparing bytes.
        qsizetype at = slot.hash & mask;
        while (slots_[at].name >= 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

}  // namespace vlt
