// A tooltip bubble for texts of growing length (a hand-edited file can name a research entry
// with any text): sizing and drawing the bubble against the floor of measuring the same text
// on one line. Prints each time as a multiple of its floor, and the time per character as a
// multiple of the shortest text's, which stays flat while the cost grows linearly.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <map>
#include <string>

#include "TimeCollectingReporter.h"
#include "TooltipBubble.h"
#include "TooltipGeometry.h"

namespace {

constexpr int WINDOW_HEIGHT = 720;
const int LENGTHS[] = {1000, 10000, 100000};

QString wordsOfLength(int length)
{
    QString text;
    text.reserve(length);
    const QString words[] = {QStringLiteral("Year"), QStringLiteral("research"), QStringLiteral("PGA"),
                             QStringLiteral("W"), QStringLiteral("packages\n")};
    for (int i = 0; text.size() < length; ++i)
        text += words[i % 5] + u' ';
    text.truncate(length);
    return text;
}

QFont tooltipFont()
{
    QFont font;
    font.setPixelSize(12);
    font.setWeight(QFont::Light);
    return font;
}

void measureOneLine(benchmark::State& state)
{
    const QString text = wordsOfLength(static_cast<int>(state.range(0)));
    const QFontMetrics metrics(tooltipFont());
    for (auto _ : state)
        benchmark::DoNotOptimize(metrics.horizontalAdvance(text));
}

void sizeAndDrawBubble(benchmark::State& state)
{
    const QString text = wordsOfLength(static_cast<int>(state.range(0)));
    QWidget window;
    window.resize(1280, WINDOW_HEIGHT);
    vlt::TooltipBubble bubble(&window);
    bubble.setText(text);
    for (auto _ : state) {
        bubble.place(QRect(300, 300, 120, 40), vlt::TooltipPlacement::Above);
        QImage image(bubble.size().boundedTo(QSize(400, 4000)), QImage::Format_ARGB32_Premultiplied);
        bubble.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(measureOneLine)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(sizeAndDrawBubble)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    vlt::bench::TimeCollectingReporter reporter;
    if (!vlt::bench::runWidgetBenchmarks(argc, argv, reporter))
        return 1;

    std::printf("\n%10s %12s %12s %14s %22s\n", "chars", "floor ms", "bubble ms", "bubble / floor",
                "per char vs shortest");
    double shortestPerChar = 0;
    for (const int length : LENGTHS) {
        const auto floor = reporter.milliseconds.find("measureOneLine/" + std::to_string(length));
        const auto bubble = reporter.milliseconds.find("sizeAndDrawBubble/" + std::to_string(length));
        if (floor == reporter.milliseconds.end() || bubble == reporter.milliseconds.end())
            continue;
        const double perChar = bubble->second / length;
        if (shortestPerChar == 0)
            shortestPerChar = perChar;
        std::printf("%10d %12.3f %12.3f %13.2fx %21.2fx\n", length, floor->second, bubble->second,
                    bubble->second / floor->second, perChar / shortestPerChar);
    }
    return 0;
}
