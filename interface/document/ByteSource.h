#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <type_traits>

namespace vlt {

// The bytes of a file to write, made only when asked and handed over piece by piece, so that a
// big text need never be held whole. May be asked more than once; each time gives the same bytes.
class ByteSource {
public:
    // Takes each piece in turn; false stops the making.
    using Sink = std::function<bool(QByteArrayView piece)>;

    ByteSource() = default;

    // A maker that hands its pieces to the sink it is given and answers false once the sink
    // stopped it.
    template <typename Pieces>
        requires(!std::is_same_v<std::remove_cvref_t<Pieces>, ByteSource> &&
                 std::is_invocable_r_v<bool, Pieces&, const Sink&>)
    ByteSource(Pieces pieces) : pieces_(std::move(pieces))
    {
    }

    // A maker of all the bytes at once, as one piece.
    template <typename Whole>
        requires(!std::is_same_v<std::remove_cvref_t<Whole>, ByteSource> && std::is_invocable_r_v<QByteArray, Whole&>)
    ByteSource(Whole whole) : pieces_([whole = std::move(whole)](const Sink& write) mutable { return write(whole()); })
    {
    }

    explicit operator bool() const { return bool(pieces_); }

    // Hands every piece to `write` in order; false when `write` stopped it.
    bool writeTo(const Sink& write) const { return pieces_(write); }

    // All the bytes, gathered.
    QByteArray operator()() const;

private:
    std::function<bool(const Sink&)> pieces_;
};

}  // namespace vlt
