/*
 * Writes and reads recovery copies. A copy has a first line of MAGIC followed by the hex SHA-256
 * of everything after that line, then a header of "key: value" lines ending in a blank line, then
 * the raw text. encodeRecoveryCopyFile builds this in one buffer. decodeRecoveryCopyFile checks
 * the digest, parses the header through HeaderLines and readHeader, and matches the stated text
 * length against the body. decodeRecoveryCopyHeader takes only the start of a file and checks the
 * stated length against the file's size instead of the digest; holdsRecoveryCopyHeader tells
 * whether a start is long enough for it.
 */
#include "RecoveryCopyFile.h"

#include <QCryptographicHash>
#include <QStringDecoder>

namespace vlt {

namespace {

constexpr QByteArrayView MAGIC = "Voltaria Mod Tool recovery 1 ";
// The length of a SHA-256 digest (32 bytes) written as hex.
constexpr qsizetype DIGEST_HEX_LENGTH = 64;
constexpr QByteArrayView UNSAVED_MOD_KIND = "unsaved-mod";
constexpr QByteArrayView FILE_BEFORE_SAVE_KIND = "file-before-save";

QByteArray digestHex(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// UnsavedMod breaks out to the fallback after the switch, so any enum value other than
// FileBeforeSave is written as unsaved-mod.
QByteArray kindName(RecoveryCopyFile::Kind kind)
{
    switch (kind) {
    case RecoveryCopyFile::Kind::UnsavedMod: break;
    case RecoveryCopyFile::Kind::FileBeforeSave: return FILE_BEFORE_SAVE_KIND.toByteArray();
    }
    return UNSAVED_MOD_KIND.toByteArray();
}

std::optional<RecoveryCopyFile::Kind> kindNamed(QByteArrayView name)
{
    // Only an exact match is accepted; any other name yields nullopt, which readHeader reports as
    // an unknown kind rather than as damage.
    if (name == UNSAVED_MOD_KIND)
        return RecoveryCopyFile::Kind::UnsavedMod;
    if (name == FILE_BEFORE_SAVE_KIND)
        return RecoveryCopyFile::Kind::FileBeforeSave;
    return std::nullopt;
}

// Strict: text that is not UTF-8 is no text of ours.
std::optional<QString> decodedText(QByteArrayView percentEncoded)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(percentEncoded.toByteArray());
    // Stateless, so a sequence cut short at the end is decoded as an error rather than held back,
    // and hasError catches it.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Walks the header's lines, each "key: value".
class HeaderLines {
public:
    explicit HeaderLines(QByteArrayView bytes) : bytes_(bytes) {}

    // The value of the next line, which must bear `key`.
    std::optional<QByteArrayView> value(QByteArrayView key)
    {
        // A line with no newline after it fails, so a header that stops mid-line counts as
        // damaged.
        const qsizetype end = bytes_.indexOf('\n', at_);
        if (end < 0)
            return std::nullopt;
        const QByteArrayView line = bytes_.sliced(at_, end - at_);
        // The position moves past the line even when the key does not match; a mismatch ends
        // parsing anyway.
        at_ = end + 1;
        // With key "text", the line "text: 12" yields "12", while "text:12" and "textx: 12" yield
        // nullopt.
        if (!line.startsWith(key) || !line.sliced(key.size()).startsWith(": "))
            return std::nullopt;
        return line.sliced(key.size() + 2);
    }

    // True when the next line is empty; what follows it is the body.
    bool blankLine()
    {
        // A position at or past the end is not a blank line.
        if (at_ >= bytes_.size() || bytes_[at_] != '\n')
            return false;
        ++at_;
        return true;
    }

    QByteArrayView rest() const { return bytes_.sliced(at_); }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

}  // namespace

QByteArray encodeRecoveryCopyFile(const RecoveryCopyFile& copy)
{
    QByteArray header;
    // The lines are written in the exact order readHeader reads them back.
    header += "kind: " + kindName(copy.kind) + '\n';
    // Written in UTC with milliseconds; an ISO date needs nothing beyond Latin-1.
    header += "changed: " + copy.changedAt.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    // Percent-encoding keeps a newline in a name or a path from breaking the line structure.
    header += "name: " + copy.modName.toUtf8().toPercentEncoding() + '\n';
    // No file is written as an empty value, which readHeader turns back into no file.
    header += "file: " + (copy.file ? copy.file->toUtf8().toPercentEncoding() : QByteArray()) + '\n';
    // The text's length in bytes; the extra newline makes the blank line that closes the header.
    header += "text: " + QByteArray::number(copy.text.size()) + "\n\n";
    // Made in one buffer: the text may be a few hundred MiB.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(header);
    digest.addData(copy.text);
    QByteArray bytes;
    // Reserved at the exact final size (prefix, 64 hex digits, newline, header, text), so the
    // appends never reallocate.
    bytes.reserve(MAGIC.size() + DIGEST_HEX_LENGTH + 1 + header.size() + copy.text.size());
    bytes += MAGIC;
    bytes += digest.result().toHex();
    bytes += '\n';
    bytes += header;
    bytes += copy.text;
    return bytes;
}

namespace {

const QString& damagedHeader()
{
    static const QString reason = QStringLiteral("its header is damaged");
    return reason;
}

// The header lines of `lines` up to and including the empty line, and the text's length they
// state.
std::variant<std::pair<RecoveryCopyHeader, qint64>, QString> readHeader(HeaderLines& lines)
{
    RecoveryCopyHeader header;
    const auto kind = lines.value("kind");
    if (!kind)
        return damagedHeader();
    const std::optional<RecoveryCopyFile::Kind> known = kindNamed(*kind);
    if (!known)
        return QStringLiteral("it is of a kind this program does not know");
    header.kind = *known;
    const auto changed = lines.value("changed");
    if (!changed)
        return damagedHeader();
    // An unparsable date gives an invalid QDateTime, which the check below rejects.
    header.changedAt = QDateTime::fromString(QString::fromLatin1(*changed), Qt::ISODateWithMs);
    const auto name = lines.value("name");
    // All three lines are read before any is checked, because each value call consumes a line; a
    // fault in any of them is reported as damage.
    const auto file = lines.value("file");
    const auto length = lines.value("text");
    if (!header.changedAt.isValid() || !name || !file || !length || !lines.blankLine())
        return damagedHeader();
    const auto modName = decodedText(*name);
    const auto path = decodedText(*file);
    bool numeric = false;
    // "12" gives 12. "-1" parses but is rejected as negative. "" and "1x" are not numeric.
    const qint64 textLength = length->toLongLong(&numeric);
    if (!modName || !path || !numeric || textLength < 0)
        return damagedHeader();
    header.modName = *modName;
    // An empty path stands for no file, as encodeRecoveryCopyFile writes it.
    if (!path->isEmpty())
        header.file = *path;
    return std::pair{std::move(header), textLength};
}

bool startsLikeACopy(QByteArrayView bytes)
{
    const qsizetype firstEnd = bytes.indexOf('\n');
    // The first newline must come exactly after MAGIC and the 64 digest digits; a newline anywhere
    // else means this is not a copy.
    return bytes.startsWith(MAGIC) && firstEnd == MAGIC.size() + DIGEST_HEX_LENGTH;
}

}  // namespace

bool holdsRecoveryCopyHeader(QByteArrayView start)
{
    // True once the start is enough to decide. It must hold at least a full first line, and either
    // be clearly no copy, which decoding will refuse, or already contain the blank line that ends
    // the header.
    return start.size() >= MAGIC.size() + DIGEST_HEX_LENGTH + 1 &&
           (!startsLikeACopy(start) || start.indexOf("\n\n") >= 0);
}

std::variant<RecoveryCopyHeader, QString> decodeRecoveryCopyHeader(QByteArrayView start, qint64 fileSize)
{
    if (!startsLikeACopy(start))
        return QStringLiteral("it is not a recovery copy");
    const qsizetype bodyStart = MAGIC.size() + DIGEST_HEX_LENGTH + 1;
    HeaderLines lines(start.sliced(bodyStart));
    auto read = readHeader(lines);
    if (auto* fault = std::get_if<QString>(&read))
        return std::move(*fault);
    auto& [header, textLength] = std::get<std::pair<RecoveryCopyHeader, qint64>>(read);
    // A copy cut short, or grown, tells by its size alone.
    if (bodyStart + qint64(start.size() - bodyStart - lines.rest().size()) + textLength != fileSize)
        return QStringLiteral("it is cut short or damaged");
    return std::move(header);
}

std::variant<RecoveryCopyFile, QString> decodeRecoveryCopyFile(QByteArrayView bytes)
{
    if (!startsLikeACopy(bytes))
        return QStringLiteral("it is not a recovery copy");
    const qsizetype firstEnd = bytes.indexOf('\n');
    const QByteArrayView body = bytes.sliced(firstEnd + 1);
    // Compared as the lowercase hex that toHex produces, over everything after the first line.
    if (bytes.sliced(MAGIC.size(), DIGEST_HEX_LENGTH) != digestHex(body))
        return QStringLiteral("it is cut short or damaged");

    // The checksum matched: what follows was written by this program, but is checked all the same.
    HeaderLines lines(body);
    auto read = readHeader(lines);
    if (auto* fault = std::get_if<QString>(&read))
        return std::move(*fault);
    auto& [header, textLength] = std::get<std::pair<RecoveryCopyHeader, qint64>>(read);
    // The digest matched, yet the stated length disagrees with the bytes after the blank line.
    if (textLength != lines.rest().size())
        return damagedHeader();
    return RecoveryCopyFile{header.kind, header.changedAt, std::move(header.modName), std::move(header.file),
                            lines.rest().toByteArray()};
}

}  // namespace vlt
