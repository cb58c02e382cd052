#pragma once

#include <QByteArrayView>
#include <QList>
#include <optional>
#include <utility>

namespace vlt {

// Names as the UTF-8 of a file holds them, each with a number (a line, an index), for a table of
// as many names as a file has rows. The text is UTF-8 throughout, so two names are the same text
// exactly when their bytes are. A slot holds a name's hash beside where the name is, so that a
// lookup reads another name's bytes only when the hashes agree. The hash takes the tables' seed,
// so that no file can make its names collide on purpose. Holds views: the bytes must outlive it.
class Utf8NameTable {
public:
    Utf8NameTable() = default;

    // Room for `names` names without growing.
    void reserve(qsizetype names);
    qsizetype size() const { return names_.size(); }

    // The number of `name`, when the table holds it.
    std::optional<qint32> find(QByteArrayView name) const;
    // The number of `name`, given `number` when the name is new; and whether it was.
    std::pair<qint32, bool> insert(QByteArrayView name, qint32 number);

private:
    struct Slot {
        quint32 hash = 0;
        qint32 name = -1;  // index into names_, or -1 for an empty slot
    };
    struct Name {
        const char* data;
        quint32 size;  // a file's lines are far shorter than 4 GiB
        qint32 number;
    };

    static quint32 hashOf(QByteArrayView name);
    // The slot of `name` (whose hash is `hash`), or the empty slot where it would go.
    qsizetype slotOf(QByteArrayView name, quint32 hash) const;
    void grow(qsizetype slotCount);

    QList<Slot> slots_;  // a power of two of them, at most half in use
    QList<Name> names_;
};

}  // namespace vlt
