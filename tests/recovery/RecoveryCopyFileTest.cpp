// The recovery copy's file: what is written reads back exactly, and any change to it, a cut above
// all, is found out.
#include "RecoveryCopyFile.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

RecoveryCopyFile sample(std::optional<QString> file)
{
    return {RecoveryCopyFile::Kind::UnsavedMod, QDateTime(QDate(2024, 5, 12), QTime(14, 2, 3, 120), Qt::UTC),
            u"Tiny & \u00c9lite: Chips"_s, std::move(file),
            "[Author: Ann][Name: Tiny]\n--Generated--\nPackages{\n40 pin DIP|1;}"};
}

// The file's first line made right for `body`: what a writer of another kind would put there.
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
        const auto decoded = decodeRecoveryCopyFile(encodeRecoveryCopyFile(copy));
        ASSERT_TRUE(std::holds_alternative<RecoveryCopyFile>(decoded)) << std::get<QString>(decoded).toStdString();
        EXPECT_EQ(std::get<RecoveryCopyFile>(decoded), copy);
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
    };
    ASSERT_TRUE(body.contains(saidLength));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto decoded = decodeRecoveryCopyFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<QString>(decoded));
        EXPECT_EQ(std::get<QString>(decoded), c.fault);
    }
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
