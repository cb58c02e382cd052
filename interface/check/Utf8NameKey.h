#pragma once

#include <QByteArrayView>
#include <QHashFunctions>
#include <cstring>

namespace vlt {

// A name as the UTF-8 of a file holds it, with its hash beside it, as the key of a table of many
// names: a lookup compares hashes and reads another name's bytes only when they agree. The text
// is UTF-8 throughout, so two names are the same text exactly when their bytes are the same. The
// hash takes the tables' seed, so that no file can make its names collide on purpose. The bytes
// must outlive the key; kept small, as a table may hold a key for every row of a file.
class Utf8NameKey {
public:
    explicit Utf8NameKey(QByteArrayView utf8)
        : data_(utf8.data()), size_(quint32(utf8.size())), hash_(quint32(qHash(utf8, QHashSeed::globalSeed())))
    {
    }

    QByteArrayView utf8() const { return {data_, qsizetype(size_)}; }

    friend bool operator==(const Utf8NameKey& a, const Utf8NameKey& b)
    {
        return a.hash_ == b.hash_ && a.size_ == b.size_ &&
               (a.size_ == 0 || std::memcmp(a.data_, b.data_, a.size_) == 0);
    }
    friend std::size_t qHash(const Utf8NameKey& key, std::size_t) { return key.hash_; }

private:
    const char* data_;
    quint32 size_;  // a file's lines are far shorter than 4 GiB
    quint32 hash_;
};

}  // namespace vlt
