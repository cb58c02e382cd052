// Build-time generator: writes each named icon as a 24 x 24 SVG file holding one filled
// path, the outline of the icon font's glyph of the same name.
//
// usage: svg_icons_from_font FONT.ttf CODEPOINTS.scss OUTPUT_DIR NAME...
// A NAME such as "add-circle-outline" is looked up as "add_circle_outline" in the
// codepoint list (lines like  "add_circle_outline": e148,) and written as NAME.svg.

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr double ICON_SIZE = 24.0;

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "svg_icons_from_font: %s\n", qUtf8Printable(message));
    std::exit(1);
}

QHash<QString, char32_t> readCodepoints(const QString& scssPath)
{
    QFile file(scssPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(scssPath));
    static const QRegularExpression entry(QStringLiteral(R"re("([a-z0-9_]+)"\s*:\s*([0-9a-fA-F]{4,6})\s*,?)re"));
    QHash<QString, char32_t> codepoints;
    auto matches = entry.globalMatch(QString::fromUtf8(file.readAll()));
    while (matches.hasNext()) {
        const auto match = matches.next();
        codepoints.insert(match.captured(1), static_cast<char32_t>(match.captured(2).toUInt(nullptr, 16)));
    }
    return codepoints;
}

// Shortest decimal form with at most three decimals: "12", "3.5", "0.125".
QString number(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == u"-0")
        text = QStringLiteral("0");
    return text;
}

// The glyph's outline as SVG path data. The font is loaded at a pixel size of 24, so its
// em is 24 units wide; pathForGlyph puts the baseline at y = 0 with y growing downwards,
// and the icon font's em stands on the baseline, so one em down puts its top at y = 0.
QString svgPathData(const QPainterPath& outline, quint32 glyph)
{
    const auto point = [&](const QPainterPath::Element& e) { return number(e.x) + u' ' + number(e.y + ICON_SIZE); };
    QString data;
    bool figureOpen = false;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const auto element = outline.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (figureOpen)
                data += u'Z';
            data += u'M' + point(element);
            figureOpen = true;
            break;
        case QPainterPath::LineToElement: data += u'L' + point(element); break;
        case QPainterPath::CurveToElement:
            if (i + 2 >= outline.elementCount())
                fail(QStringLiteral("truncated curve in glyph %1").arg(glyph));
            data +=
                u'C' + point(element) + u' ' + point(outline.elementAt(i + 1)) + u' ' + point(outline.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement: fail(QStringLiteral("stray curve data in glyph %1").arg(glyph));
        }
    }
    if (figureOpen)
        data += u'Z';
    return data;
}

// TrueType outlines fill by the non-zero winding rule, which is also the SVG default.
void writeIcon(const QString& path, const QString& pathData)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write %1").arg(path));
    QTextStream out(&file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
        << "<path fill=\"currentColor\" d=\"" << pathData << "\"/></svg>\n";
    out.flush();
    if (!file.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        fail(QStringLiteral("usage: svg_icons_from_font FONT.ttf CODEPOINTS.scss OUTPUT_DIR NAME..."));

    QRawFont font;
    font.loadFromFile(args[1], ICON_SIZE, QFont::PreferNoHinting);
    if (!font.isValid())
        fail(QStringLiteral("cannot load the font %1").arg(args[1]));
    const auto codepoints = readCodepoints(args[2]);
    const QString outputDir = args[3];

    for (const QString& name : args.mid(4)) {
        const QString fontName = QString(name).replace(u'-', u'_');
        const auto found = codepoints.constFind(fontName);
        if (found == codepoints.cend())
            fail(QStringLiteral("no codepoint named %1 in %2").arg(fontName, args[2]));
        const char32_t codepoint = *found;
        const auto glyphs = font.glyphIndexesForString(QString::fromUcs4(&codepoint, 1));
        if (glyphs.size() != 1 || glyphs.front() == 0)
            fail(
                QStringLiteral("the font has no glyph for %1 (U+%2)").arg(fontName).arg(codepoint, 4, 16, QChar(u'0')));
        const QPainterPath outline = font.pathForGlyph(glyphs.front());
        if (outline.isEmpty())
            fail(QStringLiteral("the glyph for %1 is empty").arg(fontName));
        writeIcon(outputDir + u'/' + name + QStringLiteral(".svg"), svgPathData(outline, glyphs.front()));
    }
    return 0;
}
