/*
 * Round-trips mod documents through the writer and the reader. A seeded generator builds random
 * documents within the file's limits; each one is serialized, the UTF-16 and UTF-8 writers must
 * agree, and the text is read back whole and in line pieces and compared. A second test applies,
 * in turn, five changes the file cannot hold as written, and checks that each comes back in its
 * known form or is refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "DocumentComparison.h"
#include "ModFileReader.h"
#include "ModFileWriter.h"
#include "PieceReading.h"

namespace vlt {
namespace {

using vlt::testing::sameDocument;

// Member pointers to every numeric field, so the generator fills them in a loop and the second
// test picks one by index.
constexpr std::array<double PackageRecord::*, 8> PACKAGE_NUMBERS = {
    &PackageRecord::cost, &PackageRecord::time,  &PackageRecord::unit, &PackageRecord::perf,
    &PackageRecord::stab, &PackageRecord::build, &PackageRecord::res,  &PackageRecord::maxClock};
constexpr std::array<double ResearchRecord::*, 8> RESEARCH_NUMBERS = {
    &ResearchRecord::cost, &ResearchRecord::resPoints, &ResearchRecord::xp,     &ResearchRecord::year,
    &ResearchRecord::res,  &ResearchRecord::x,         &ResearchRecord::reqRes, &ResearchRecord::y};

// Random mods whose texts avoid the characters the file reserves.
class DocumentGenerator {
public:
    explicit DocumentGenerator(std::uint64_t seed) : random_(seed) {}

    // Uniform in 0 to bound - 1; bound must be at least 1.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    QString text(int minLength, int maxLength, QStringView reserved)
    {
        static const QString pool = QString::fromUtf16(u"abcXYZ09 _-.:,'\"{}()<>!?#\\/~`@\t\r\u00B5\u00C4\u00A0\u20AC"
                                                       u"\U0001F600|;[]");
        QString result;
        // The length counts UTF-16 units, so a pair added at the last step can overshoot by one;
        // for example, a length of 3 is reached as 2 + 2 = 4.
        const int length = minLength + below(maxLength - minLength + 1);
        while (result.size() < length) {
            const QChar c = pool[below(static_cast<int>(pool.size()))];
            // Reserved characters are drawn again. A low half is never taken alone, so a pair only
            // enters whole, through its high half followed by the next pool unit.
            if (reserved.contains(c) || c.isLowSurrogate())
                continue;
            result.append(c);
            if (c.isHighSurrogate())
                result.append(pool[pool.indexOf(c) + 1]);
        }
        return result;
    }

    double number()
    {
        // Cases 0 to 5 aim at integers, two-decimal values, NaN, both infinities, extreme
        // exponents and subnormals; cases 6 to 8 take any bit pattern.
        switch (below(9)) {
        case 0: return below(10000);
        case 1: return below(2000000) / 100.0 - 10000;
        case 2: return std::numeric_limits<double>::quiet_NaN();
        case 3: return below(2) ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
        // 1 to 1000 times a power of two from 2^-1100 to 2^999, which reaches below the smallest
        // subnormal and up to about 2^1009.
        case 4: return std::ldexp(below(1000) + 1, below(2100) - 1100);
        case 5: return std::numeric_limits<double>::denorm_min() * below(100);
        default: {
            double value = std::bit_cast<double>(std::uniform_int_distribution<std::uint64_t>()(random_));
            // value == 0 also holds for -0.0, which the next test treats as a known difference.
            return value == 0 ? 0.0 : value;  // never negative zero
        }
        }
    }

    ModDocument document()
    {
        ModDocument doc;
        for (QString* field :
             {&doc.meta.author, &doc.meta.name, &doc.meta.version, &doc.meta.gameVersion, &doc.meta.toolVersion})
            *field = text(1, 12, u"[]\n");
        // One to six packages, because a file without packages is refused.
        const int packageCount = 1 + below(6);
        for (int i = 0; i < packageCount; ++i) {
            PackageRecord p;
            p.name = text(0, 14, u"|;\n");
            for (auto field : PACKAGE_NUMBERS)
                p.*field = number();
            p.maxCore = text(0, 2, u"|;\n");
            p.img = text(0, 8, u"|;\n");
            doc.packages.append(p);
        }
        // Research is present three times in four, with one to five entries when present, since an
        // empty list reads back as none.
        if (below(4) != 0) {
            QList<ResearchRecord> research;
            const int researchCount = 1 + below(5);
            for (int i = 0; i < researchCount; ++i) {
                ResearchRecord r;
                // Half of the research names copy a package name, so entries tied to packages
                // appear too.
                r.name = below(2) ? doc.packages[below(packageCount)].name : text(0, 14, u"|;\n");
                r.tab = text(0, 4, u"|;\n");
                r.category = text(0, 6, u"|;\n");
                for (auto field : RESEARCH_NUMBERS)
                    r.*field = number();
                research.append(r);
            }
            doc.research = research;
        }
        return doc;
    }

private:
    std::mt19937_64 random_;
};

std::optional<ModDocument> writeAndRead(const ModDocument& doc)
{
    const QString text = serializeModFile(doc);
    EXPECT_EQ(serializeModFileUtf8(doc), text.toUtf8());
    return testing::readInPieces(text);
}

TEST(ModFileRoundTrip, WrittenModsComeBackEqual)
{
    DocumentGenerator generate(20261216);
    // The fixed seed gives the same 400 documents on every run, and a failure prints the file.
    for (int i = 0; i < 400; ++i) {
        const ModDocument doc = generate.document();
        const auto back = writeAndRead(doc);
        ASSERT_TRUE(back) << "document " << i << ":\n" << serializeModFile(doc).toStdString();
        ASSERT_TRUE(sameDocument(*back, doc)) << "document " << i << ":\n" << serializeModFile(doc).toStdString();
    }
}

TEST(ModFileRoundTrip, KnownDifferencesComeBackAsKnown)
{
    DocumentGenerator generate(7);
    for (int i = 0; i < 300; ++i) {
        ModDocument doc = generate.document();
        ModDocument expected = doc;
        bool refused = false;
        // i % 5 cycles through the five cases, each applied to a freshly generated document so
        // that only that change matters.
        switch (i % 5) {
        case 0: {  // negative zero is read back as zero
            const int row = generate.below(static_cast<int>(doc.packages.size()));
            const auto field = PACKAGE_NUMBERS[static_cast<std::size_t>(generate.below(8))];
            doc.packages[row].*field = -0.0;
            expected.packages[row].*field = 0.0;
            break;
        }
        case 1:  // an empty research list is read back as none
            doc.research = QList<ResearchRecord>{};
            expected.research.reset();
            break;
        case 2:  // without packages the file has no opener and is refused
            doc.packages.clear();
            refused = true;
            break;
        case 3: {  // an empty header text is no field, so the header is short
            QString* fields[] = {&doc.meta.author, &doc.meta.name, &doc.meta.version, &doc.meta.gameVersion,
                                 &doc.meta.toolVersion};
            fields[generate.below(5)]->clear();
            refused = true;
            break;
        }
        default: {  // any NaN, whatever its sign and payload, comes back as NaN
            const int row = generate.below(static_cast<int>(doc.packages.size()));
            const auto field = PACKAGE_NUMBERS[static_cast<std::size_t>(generate.below(8))];
            doc.packages[row].*field = -std::bit_cast<double>(std::uint64_t{0x7FF0000000000123});
            expected.packages[row].*field = std::numeric_limits<double>::quiet_NaN();
            break;
        }
        }
        const auto back = writeAndRead(doc);
        if (refused) {
            EXPECT_FALSE(back) << "case " << i;
        } else {
            ASSERT_TRUE(back) << "case " << i;
            EXPECT_TRUE(sameDocument(*back, expected)) << "case " << i;
        }
    }
}

}  // namespace
}  // namespace vlt
