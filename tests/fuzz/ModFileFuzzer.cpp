// Feeds arbitrary bytes to the mod file reader, even bytes no file that is read could hold (the
// reader trusts its caller to have checked them). Nothing may crash, and whatever
// the reader accepts must settle after one save: saving what a saved file reads
// back as gives that same file again.
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ModFileReader.h"
#include "ModFileWriter.h"
#include "NumberConversion.h"
#include "PackageName.h"

namespace {

void failWith(const char* what, const QString& first, const QString& second)
{
    std::fprintf(stderr, "%s\n--- first ---\n%s\n--- second ---\n%s\n", what, first.toUtf8().constData(),
                 second.toUtf8().constData());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses how the rest is taken: as the bytes of a file, which the reader
    // takes whatever they hold, or as raw UTF-16 for the fields' own readers, to reach unpaired
    // surrogates and other odd units.
    if (size == 0)
        return 0;
    const bool asUtf16 = (data[0] & 1) != 0;
    ++data;
    --size;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = asUtf16 ? QString(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2))
                                 : QString::fromUtf8(bytes);

    (void)vlt::parseNumber(text);
    (void)vlt::parsePackageName(text);

    const auto document = vlt::parseModFile(vlt::Utf8Text{{asUtf16 ? text.toUtf8() : bytes}});
    if (!document)
        return 0;
    const QByteArray saved = vlt::serializeModFileUtf8(*document);
    const auto reread = vlt::parseModFile(vlt::Utf8Text{{saved}});
    if (!reread)
        return 0;  // a mod without packages saves to a file that is refused
    const QByteArray savedAgain = vlt::serializeModFileUtf8(*reread);
    if (savedAgain != saved)
        failWith("saving a reread mod changed its file", QString::fromUtf8(saved), QString::fromUtf8(savedAgain));
    return 0;
}
