/*
 * Encodes and decodes a recovery copy. It starts with a first line made of a fixed prefix and the
 * 64-digit hex digest of everything after it. Then come "key: value" header lines in a fixed order
 * (kind, changed, name, file, an optional form, and the text length), a blank line, and the raw
 * text. Names and paths are stored as percent-encoded UTF-8. decodeRecoveryCopyHeader works from
 * the file's start alone and checks only that the lengths add up to the file's size;
 * decodeRecoveryCopyFile checks the digest and the exact text length. Both return reason text on
 * failure.
 */
#include "RecoveryCopyFile.h"

#include <QCryptographicHash>
#include <QStringDecoder>

#include "FormDraftText.h"

namespace vlt {

namespace {

// Version 1 took SHA-256 for its checksum; version 2, written now, takes BLAKE2b-256, which is
// three times faster to make. Both are read.
constexpr QByteArrayView MAGIC = "Voltaria Mod Tool recovery 2 ";
constexpr QByteArrayView MAGIC_1 = "Voltaria Mod Tool recovery 1 ";
// Both prefixes have the same size, so offsets computed from MAGIC hold for either one.
static_assert(MAGIC.size() == MAGIC_1.size());
constexpr qsizetype DIGEST_HEX_LENGTH = 64;
static_assert(RECOVERY_COPY_FIRST_LINE_LENGTH == MAGIC.size() + DIGEST_HEX_LENGTH + 1);
// Digits enough for any length a file may have.
constexpr qsizetype LENGTH_WIDTH = 19;
constexpr QByteArrayView UNSAVED_MOD_KIND = "unsaved-mod";
constexpr QByteArrayView FILE_BEFORE_SAVE_KIND = "file-before-save";

QByteArray digestHex(QByteArrayView bytes, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(bytes, algorithm).toHex();
}

// UnsavedMod breaks out to the final return, which also names any value outside the enum.
QByteArray kindName(RecoveryCopyFile::Kind kind)
{
    switch (kind) {
    case RecoveryCopyFile::Kind::UnsavedMod: break;
    case RecoveryCopyFile::Kind::FileBeforeSave: return FILE_BEFORE_SAVE_KIND.toByteArray();
    }
    return UNSAVED_MOD_KIND.toByteArray();
}

// An unknown name gives no value; readHeader reports that with its own reason rather than as a
// damaged header.
std::optional<RecoveryCopyFile::Kind> kindNamed(QByteArrayView name)
{
    if (name == UNSAVED_MOD_KIND)
        return RecoveryCopyFile::Kind::UnsavedMod;
    if (name == FILE_BEFORE_SAVE_KIND)
        return RecoveryCopyFile::Kind::FileBeforeSave;
    return std::nullopt;
}

// Strict: text that is not UTF-8 is no text of ours.
std::optional<QString> decodedText(QByteArrayView percentEncoded)
{
    // Percent-decoding comes first; the stateless decoder then flags any malformed UTF-8 sequence,
    // which rejects the value as a whole.
    const QByteArray bytes = QByteArray::fromPercentEncoding(percentEncoded.toByteArray());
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
        // A line with no newline after it counts as a failure. The position moves past the line
        // even when the key does not match, and optionalValue undoes that.
        const qsizetype end = bytes_.indexOf('\n', at_);
        if (end < 0)
            return std::nullopt;
        const QByteArrayView line = bytes_.sliced(at_, end - at_);
        at_ = end + 1;
        // For the key "name", the line "name: a%20b" gives "a%20b", while "names: x" and "name:x"
        // give nothing.
        if (!line.startsWith(key) || !line.sliced(key.size()).startsWith(": "))
            return std::nullopt;
        return line.sliced(key.size() + 2);
    }

    // The value of the next line when it bears `key`; otherwise the line is left for the next look.
    std::optional<QByteArrayView> optionalValue(QByteArrayView key)
    {
        const qsizetype before = at_;
        std::optional<QByteArrayView> found = value(key);
        if (!found)
            at_ = before;
        return found;
    }

    // True when the next line is empty; what follows it is the body.
    bool blankLine()
    {
        // This is also false at the end of the bytes, so a header with no blank line after it is
        // refused.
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

QByteArray recoveryCopyFirstLine(QByteArrayView digestHex)
{
    return MAGIC.toByteArray() + digestHex.toByteArray() + '\n';
}

// With fixedWidth set, the length is zero-padded to 19 digits, so 42 becomes seventeen zeros
// followed by 42, and the header's size does not depend on the text's length. The reader accepts
// either form, because leading zeros parse as the same number.
QByteArray recoveryCopyHeader(const RecoveryCopyFile& copy, qint64 textLength, bool fixedWidth)
{
    QByteArray length = QByteArray::number(textLength);
    if (fixedWidth)
        length = length.rightJustified(LENGTH_WIDTH, '0');
    QByteArray header;
    header += "kind: " + kindName(copy.kind) + '\n';
    header += "changed: " + copy.changedAt.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    header += "name: " + copy.modName.toUtf8().toPercentEncoding() + '\n';
    // A copy with no file writes an empty value, which readHeader reads back as no file.
    header += "file: " + (copy.file ? copy.file->toUtf8().toPercentEncoding() : QByteArray()) + '\n';
    if (copy.form)
        header += "form: " + formDraftText(*copy.form) + '\n';
    header += "text: " + length + "\n\n";
    return header;
}

// The digest covers the header and the text exactly as they follow the first line, which is the
// part decodeRecoveryCopyFile hashes.
QByteArray encodeRecoveryCopyFile(const RecoveryCopyFile& copy)
{
    const QByteArray header = recoveryCopyHeader(copy, copy.text.size());
    // Made in one buffer: the text may be a few hundred MiB.
    QCryptographicHash digest(RECOVERY_COPY_DIGEST);
    digest.addData(header);
    digest.addData(copy.text);
    QByteArray bytes;
    // The exact final size is reserved, so the appends below never reallocate.
    bytes.reserve(RECOVERY_COPY_FIRST_LINE_LENGTH + header.size() + copy.text.size());
    bytes += recoveryCopyFirstLine(digest.result().toHex());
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
    // Lines must come in the order they were written. Only the form line may be absent; a missing
    // or misplaced line of any other key makes the header damaged.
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
    // A date that does not parse leaves changedAt invalid, which is refused below together with
    // the other checks.
    header.changedAt = QDateTime::fromString(QString::fromLatin1(*changed), Qt::ISODateWithMs);
    const auto name = lines.value("name");
    const auto file = lines.value("file");
    const auto form = lines.optionalValue("form");
    const auto length = lines.value("text");
    if (!header.changedAt.isValid() || !name || !file || !length || !lines.blankLine())
        return damagedHeader();
    if (form)
        header.form = readFormDraftText(*form);
    const auto modName = decodedText(*name);
    const auto path = decodedText(*file);
    bool numeric = false;
    // Text that is not a whole number, or a negative number, fails; leading zeros from the
    // fixed-width form are accepted.
    const qint64 textLength = length->toLongLong(&numeric);
    if (!modName || !path || !numeric || textLength < 0)
        return damagedHeader();
    header.modName = *modName;
    if (!path->isEmpty())
        header.file = *path;
    return std::pair{std::move(header), textLength};
}

bool startsLikeACopy(QByteArrayView bytes)
{
    const qsizetype firstEnd = bytes.indexOf('\n');
    // The first newline must fall right after the 64 digest digits, so a first line of any other
    // length is refused.
    return (bytes.startsWith(MAGIC) || bytes.startsWith(MAGIC_1)) && firstEnd == MAGIC.size() + DIGEST_HEX_LENGTH;
}

}  // namespace

bool holdsRecoveryCopyHeader(QByteArrayView start)
{
    // True when `start` holds at least a whole first line and either it does not begin like a copy
    // or the blank line ending the header is already inside it.
    return start.size() >= MAGIC.size() + DIGEST_HEX_LENGTH + 1 &&
           (!startsLikeACopy(start) || start.indexOf("\n\n") >= 0);
}

std::variant<RecoveryCopyHeader, QString> decodeRecoveryCopyHeader(QByteArrayView start, qint64 fileSize)
{
    if (!startsLikeACopy(start))
        return QStringLiteral("it is not a recovery copy");
    const qsizetype bodyStart = MAGIC.size() + DIGEST_HEX_LENGTH + 1;
    // Only the header is parsed here; the digest is left unchecked.
    HeaderLines lines(start.sliced(bodyStart));
    auto read = readHeader(lines);
    if (auto* fault = std::get_if<QString>(&read))
        return std::move(*fault);
    // The header's size is the number of bytes the parser consumed. For example, with a 150-byte
    // header and a stated text length of 1000, the file must be exactly bodyStart + 1150 bytes, or
    // the copy counts as cut short.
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
    // The older prefix selects SHA-256; the newer one selects RECOVERY_COPY_DIGEST.
    const bool firstVersion = bytes.startsWith(MAGIC_1);
    const QByteArrayView body = bytes.sliced(firstEnd + 1);
    if (bytes.sliced(MAGIC.size(), DIGEST_HEX_LENGTH) !=
        digestHex(body, firstVersion ? QCryptographicHash::Sha256 : RECOVERY_COPY_DIGEST))
        return QStringLiteral("it is cut short or damaged");

    // The checksum matched: what follows was written by this program, but is checked all the same.
    HeaderLines lines(body);
    auto read = readHeader(lines);
    if (auto* fault = std::get_if<QString>(&read))
        return std::move(*fault);
    auto& [header, textLength] = std::get<std::pair<RecoveryCopyHeader, qint64>>(read);
    // The stated length must equal the number of bytes after the blank line exactly, so extra
    // trailing bytes are refused too.
    if (textLength != lines.rest().size())
        return damagedHeader();
    return RecoveryCopyFile{header.kind,
                            header.changedAt,
                            std::move(header.modName),
                            std::move(header.file),
                            lines.rest().toByteArray(),
                            std::move(header.form)};
}

}  // namespace vlt
