#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vlt::bench {

// Prints the usual console report and keeps each benchmark's time under its run's name (such
// as "hostRead/4194304"): the one run's, or with repetitions their median, so that a run can
// close with ratios against its own baseline.
class MedianTimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            timePerRun_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }

protected:
    // The time of a run by name, or 0 when it did not run.
    double timeOf(const std::string& name) const
    {
        const auto found = timePerRun_.find(name);
        return found != timePerRun_.end() ? found->second : 0.0;
    }

private:
    std::map<std::string, double> timePerRun_;
};

}  // namespace vlt::bench
