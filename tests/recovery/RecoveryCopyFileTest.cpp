// The recovery copy's file: what is written reads back exactly, and any change to it, a cut above
// all, is found out.
#include "RecoveryCopyFile.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTemporaryFile>
#include <cerrno>
#include <memory>

#include "RecoveryCopyWriter.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

RecoveryCopyFile sample(std::optional<QString> file)
{
    return {RecoveryCopyFile::Kind::UnsavedMod, QDateTime(QDate(2024, 5, 12), QTime(14, 2, 3, 120), Qt::UTC),
            u"Tiny & \u00c9lite: Chips"_s, std::move(file),
            "[Author: Ann][Name: Tiny]\n--Generated--\nPackages{\n40 pin DIP|1;}"};
}

// The file's first line made right for `body` as the first version of the file has it (its
// checksum SHA-256): what an earlier program, or a writer of another kind, would put there.
QByteArray withDigest(const QByteArray& body)
{
    return "Voltaria Mod Tool recovery 1 " + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n' +
           body;
}

TEST(RecoveryCopyFile, ReadsBackExactlyWhatWasWritten)
{
    for (const std::optional<QString>& file :
         {std::optional<QString>(), std::optional(u"/home/ann/mods/odd\nname %41 \u00e9.vltmod"_s)}) {
        RecoveryCopyFile copy = sample(file);
        if (file)
            copy.kind = RecoveryCopyFile::Kind::FileBeforeSave;
        else
            copy.form = ModMeta{u"Ann"_s, u"Typed & \n"_s, u"1.0"_s, u"0.2.12"_s, u"1.0.0"_s};
        const QByteArray written = encodeRecoveryCopyFile(copy);
        const auto decoded = decodeRecoveryCopyFile(written);
        ASSERT_TRUE(std::holds_alternative<RecoveryCopyFile>(decoded)) << std::get<QString>(decoded).toStdString();
        EXPECT_EQ(std::get<RecoveryCopyFile>(decoded), copy);
        // As earlier versions of the program wrote it: its checksum SHA-256.
        const auto older = decodeRecoveryCopyFile(withDigest(written.sliced(written.indexOf('\n') + 1)));
        ASSERT_TRUE(std::holds_alternative<RecoveryCopyFile>(older)) << std::get<QString>(older).toStdString();
        EXPECT_EQ(std::get<RecoveryCopyFile>(older), copy);
    }
}

TEST(RecoveryCopyFile, AnyDamageIsFoundOut)
{
    const QByteArray whole = encodeRecoveryCopyFile(sample(u"/mods/tiny.vltmod"_s));
    const qsizetype bodyStart = whole.indexOf('\n') + 1;
    QByteArray flippedText = whole;
    flippedText[flippedText.size() - 3] = 'X';
    QByteArray flippedName = whole;
    flippedName[whole.indexOf("name: ") + 7] = 'x';
    const QByteArray body = whole.sliced(bodyStart);
    const QByteArray saidLength = "text: " + QByteArray::number(sample(std::nullopt).text.size()) + '\n';
    QByteArray longerThanSaid = body;
    longerThanSaid.replace(saidLength, "text: 3\n");

    const struct {
        const char* label;
        QByteArray bytes;
        QString fault;
    } cases[] = {
        {"nothing", QByteArray(), u"it is not a recovery copy"_s},
        {"a mod file", "[Author: Ann][Name: Tiny]\n--x--\nPackages{", u"it is not a recovery copy"_s},
        {"cut short by one byte", whole.chopped(1), u"it is cut short or damaged"_s},
        {"cut inside the header", whole.left(bodyStart + 10), u"it is cut short or damaged"_s},
        {"a byte of the text changed", flippedText, u"it is cut short or damaged"_s},
        {"a byte of the name changed", flippedName, u"it is cut short or damaged"_s},
        {"another kind", withDigest(QByteArray(body).replace("kind: unsaved-mod", "kind: backup")),
         u"it is of a kind this program does not know"_s},
        {"a length that does not match", withDigest(longerThanSaid), u"its header is damaged"_s},
        {"a name that is not UTF-8", withDigest(QByteArray(body).replace("name: ", "name: %FF")),
         u"its header is damaged"_s},
        {"no time", withDigest(QByteArray(body).replace("changed: 2024", "changed: 20x4")), u"its header is damaged"_s},
        {"a form after the length", withDigest(QByteArray(body).replace("\n\n", "\nform: form=settings\n\n")),
         u"its header is damaged"_s},
    };
    ASSERT_TRUE(body.contains(saidLength));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto decoded = decodeRecoveryCopyFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<QString>(decoded));
        EXPECT_EQ(std::get<QString>(decoded), c.fault);
    }
}

// A form line this program cannot read (a later program's form, say) leaves the copy its mod.
TEST(RecoveryCopyFile, AFormThisProgramCannotReadLeavesTheCopyWithoutIt)
{
    const QByteArray whole = encodeRecoveryCopyFile(sample(std::nullopt));
    const QByteArray body = whole.sliced(whole.indexOf('\n') + 1);
    const auto decoded =
        decodeRecoveryCopyFile(withDigest(QByteArray(body).replace("text: ", "form: form=table\ntext: ")));
    ASSERT_TRUE(std::holds_alternative<RecoveryCopyFile>(decoded));
    EXPECT_EQ(std::get<RecoveryCopyFile>(decoded), sample(std::nullopt));
}

// The copy written as its text is made, in pieces that the read-back of the checksum does not
// share: it reads back as the same copy made in one buffer would, and the text's maker is let go
// once it has made it.
TEST(RecoveryCopyFile, ACopyWrittenAsItsTextIsMadeReadsBackAsOneMadeWhole)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    RecoveryCopyFile expected = sample(u"/mods/tiny.vltmod"_s);
    expected.text.clear();
    for (int row = 0; row < 60'000; ++row)
        expected.text += "row " + QByteArray::number(row) + " \xc3\xa9|1|2|3;\n";
    ASSERT_GT(expected.text.size(), qsizetype(1) << 20);
    auto maker = std::make_shared<int>(0);
    const ByteSource text([text = expected.text, maker](const ByteSource::Sink& write) {
        for (qsizetype at = 0; at < text.size(); at += 100'003) {
            if (!write(QByteArrayView(text).sliced(at, std::min<qsizetype>(100'003, text.size() - at))))
                return false;
        }
        return true;
    });
    const std::weak_ptr<int> made = maker;
    maker.reset();
    ByteSource given = text;
    EXPECT_EQ(writeRecoveryCopy(file.handle(), expected, std::move(given), [] { return true; }), 0);
    EXPECT_EQ(made.use_count(), 1);  // the writer let its own go
    const QByteArray written = file.readAll();
    const auto decoded = decodeRecoveryCopyFile(written);
    ASSERT_TRUE(std::holds_alternative<RecoveryCopyFile>(decoded)) << std::get<QString>(decoded).toStdString();
    EXPECT_EQ(std::get<RecoveryCopyFile>(decoded), expected);

    // Stopped between two pieces, it says so.
    QTemporaryFile stopped;
    ASSERT_TRUE(stopped.open());
    int asked = 0;
    EXPECT_EQ(writeRecoveryCopy(stopped.handle(), expected, text, [&asked] { return ++asked < 3; }), ECANCELED);
}

// What the start reads of a copy: its header alone, from its first bytes, with the file's size
// telling a cut or a growth.
TEST(RecoveryCopyFile, TheHeaderReadsFromTheFirstBytesAndTheSizeTellsACut)
{
    RecoveryCopyFile copy = sample(u"/mods/tiny.vltmod"_s);
    copy.kind = RecoveryCopyFile::Kind::FileBeforeSave;
    copy.text = QByteArray(200'000, 'x');
    const QByteArray whole = encodeRecoveryCopyFile(copy);
    const qsizetype headerEnd = whole.indexOf("\n\n") + 2;
    const QByteArrayView start = QByteArrayView(whole).first(headerEnd);
    EXPECT_FALSE(holdsRecoveryCopyHeader(start.chopped(1)));
    ASSERT_TRUE(holdsRecoveryCopyHeader(start));

    const auto header = decodeRecoveryCopyHeader(start, whole.size());
    ASSERT_TRUE(std::holds_alternative<RecoveryCopyHeader>(header)) << std::get<QString>(header).toStdString();
    EXPECT_EQ(std::get<RecoveryCopyHeader>(header),
              (RecoveryCopyHeader{copy.kind, copy.changedAt, copy.modName, copy.file}));

    const struct {
        const char* label;
        QByteArrayView start;
        qint64 size;
        QString fault;
    } cases[] = {
        {"cut short", start, whole.size() - 1, u"it is cut short or damaged"_s},
        {"grown", start, whole.size() + 1, u"it is cut short or damaged"_s},
        {"no copy", "[Author: Ann][Name: Tiny]\n--x--\nPackages{\n\n", 100, u"it is not a recovery copy"_s},
        {"cut inside the header", start.first(headerEnd - 20), headerEnd - 20, u"its header is damaged"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto decoded = decodeRecoveryCopyHeader(c.start, c.size);
        ASSERT_TRUE(std::holds_alternative<QString>(decoded));
        EXPECT_EQ(std::get<QString>(decoded), c.fault);
    }
}

}  // namespace
}  // namespace vlt
