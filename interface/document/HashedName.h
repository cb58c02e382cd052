#pragma once

#include <QHashFunctions>
#include <QStringView>
#include <cstddef>

namespace vlt {

// A name with its hash beside it, as the key of a table of many names: a lookup compares hashes
// and reads another name's text only when they agree, and finding a name takes no copy of it.
// The hash takes the tables' seed, so that no file can make its names collide on purpose. The
// name's text must outlive the key.
struct HashedName {
    QStringView name;
    std::size_t hash;

    explicit HashedName(QStringView text) : name(text), hash(qHash(text, QHashSeed::globalSeed())) {}

    friend bool operator==(const HashedName& a, const HashedName& b) { return a.hash == b.hash && a.name == b.name; }
    friend std::size_t qHash(const HashedName& key, std::size_t) { return key.hash; }
};

}  // namespace vlt
