#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <map>
#include <string>

namespace vlt::bench {

// Prints the usual console report and keeps each benchmark's time, so a run can
// close with ratios against its own baseline.
class TimeCollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the median is kept too, under the name with "_median".
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                milliseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    // The time of a benchmark by name, or nothing when it did not run.
    const double* find(const std::string& name) const
    {
        const auto it = milliseconds.find(name);
        return it == milliseconds.end() ? nullptr : &it->second;
    }

    // The median of repeated runs where there is one, else the single run's time.
    const double* typical(const std::string& name) const
    {
        const double* median = find(name + "_median");
        return median ? median : find(name);
    }

    std::map<std::string, double> milliseconds;
};

// The offscreen platform says, for every window shown, that it cannot pass size hints on:
// thousands of lines that bury the report. Every other message goes through.
inline QtMessageHandler& standardMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void dropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (QtMessageHandler standard = standardMessageHandler())
        standard(type, context, message);
}

// Runs the registered benchmarks inside a QApplication on the offscreen platform.
// False when the command line held arguments Google Benchmark does not know.
inline bool runWidgetBenchmarks(int& argc, char** argv, TimeCollectingReporter& reporter, void (*prepare)() = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardMessageHandler() = qInstallMessageHandler(dropPlatformChatter);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    if (prepare)
        prepare();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

}  // namespace vlt::bench
