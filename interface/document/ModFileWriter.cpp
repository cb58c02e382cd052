#include "ModFileWriter.h"

#include "ModConstants.h"
#include "NumberText.h"
#include "TextBuffer.h"

namespace vlt {

namespace {

// A row's separators and the usual length of its eight numbers, for a first
// guess at the text's length; the buffer grows if the guess falls short.
constexpr qsizetype ROW_NUMBERS_ESTIMATE = 11 + 8 * 6;

void appendNumber(TextBuffer& out, double value)
{
    char digits[NUMBER_TEXT_CAPACITY];
    out.appendAscii(digits, writeNumber(value, digits));
}

void appendField(TextBuffer& out, QStringView text)
{
    out.append(text);
    out.append(u'|');
}

void appendField(TextBuffer& out, double number)
{
    appendNumber(out, number);
    out.append(u'|');
}

void appendPackageRow(TextBuffer& out, const PackageRecord& p)
{
    appendField(out, p.name);
    appendField(out, p.cost);
    appendField(out, p.time);
    appendField(out, p.unit);
    appendField(out, p.perf);
    appendField(out, p.stab);
    appendField(out, p.build);
    appendField(out, p.res);
    appendField(out, p.maxClock);
    appendField(out, p.maxCore);
    out.append(p.img);
    out.append(u';');
}

void appendResearchRow(TextBuffer& out, const ResearchRecord& r)
{
    appendField(out, r.name);
    appendField(out, r.tab);
    appendField(out, r.category);
    appendField(out, r.cost);
    appendField(out, r.resPoints);
    appendField(out, r.xp);
    appendField(out, r.year);
    appendField(out, r.res);
    appendField(out, r.x);
    appendField(out, r.reqRes);
    appendNumber(out, r.y);
    out.append(u';');
}

template <typename Record, typename AppendRow>
void appendBlock(TextBuffer& out, QStringView opener, const QList<Record>& records, AppendRow appendRow)
{
    if (records.isEmpty())
        return;
    out.append(u'\n');
    out.append(opener);
    for (const Record& record : records) {
        out.append(u'\n');
        appendRow(out, record);
    }
    out.append(u'}');
}

qsizetype estimateLength(const ModDocument& document)
{
    const ModMeta& meta = document.meta;
    qsizetype length = 200 + meta.author.size() + meta.name.size() + meta.version.size()
        + meta.gameVersion.size() + meta.toolVersion.size();
    for (const PackageRecord& p : document.packages)
        length += p.name.size() + p.maxCore.size() + p.img.size() + ROW_NUMBERS_ESTIMATE;
    for (const ResearchRecord& r : document.researchOrEmpty())
        length += r.name.size() + r.tab.size() + r.category.size() + ROW_NUMBERS_ESTIMATE;
    return length;
}

}  // namespace

QString serializeModFile(const ModDocument& document)
{
    const ModMeta& meta = document.meta;
    TextBuffer out(estimateLength(document));

    out.append(u"[Author: ");
    out.append(meta.author);
    out.append(u"][Name: ");
    out.append(meta.name);
    out.append(u"][Mod Version: ");
    out.append(meta.version);
    out.append(u"][Supported Version: ");
    out.append(meta.gameVersion);
    out.append(u"][Tool Version: ");
    out.append(meta.toolVersion);
    out.append(u']');
    out.append(u'\n');
    out.append(GENERATED_BY_LINE);

    appendBlock(out, u"Packages{", document.packages, appendPackageRow);
    appendBlock(out, u"Research{", document.researchOrEmpty(), appendResearchRow);
    return out.take();
}

}  // namespace vlt
