#include "Utf8Validation.h"

#include <cstdint>
#include <cstring>

namespace vlt {

namespace {

bool inRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

}  // namespace

bool Utf8Validator::feed(QByteArrayView bytes)
{
    if (!valid_)
        return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        if (needed_ > 0) {
            if (!inRange(data[i], low_, high_))
                return valid_ = false;
            low_ = 0x80;
            high_ = 0xBF;
            --needed_;
            ++i;
            continue;
        }
        // Mod files are mostly ASCII: step over eight such bytes at a time.
        if (size - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char lead = data[i++];
        if (lead < 0x80)
            continue;
        // The second byte's range is what rules out overlong forms, surrogates and
        // anything beyond U+10FFFF; every later byte is a plain continuation byte.
        if (inRange(lead, 0xC2, 0xDF)) {
            needed_ = 1;
        } else if (lead == 0xE0) {
            needed_ = 2;
            low_ = 0xA0;
        } else if (inRange(lead, 0xE1, 0xEC) || inRange(lead, 0xEE, 0xEF)) {
            needed_ = 2;
        } else if (lead == 0xED) {
            needed_ = 2;
            high_ = 0x9F;
        } else if (lead == 0xF0) {
            needed_ = 3;
            low_ = 0x90;
        } else if (inRange(lead, 0xF1, 0xF3)) {
            needed_ = 3;
        } else if (lead == 0xF4) {
            needed_ = 3;
            high_ = 0x8F;
        } else {
            return valid_ = false;
        }
    }
    return true;
}

bool isValidUtf8(QByteArrayView bytes)
{
    Utf8Validator validator;
    return validator.feed(bytes) && validator.complete();
}

}  // namespace vlt
