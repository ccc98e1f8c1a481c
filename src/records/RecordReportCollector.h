#pragma once
// RecordReportCollector: while one lives on a thread, what converting records on that
// thread would log (numbers adjusted into their ranges, see Record.h) is kept in its lines
// instead, so a thread that must not log (the file writer's) can hand them to the main
// thread to be logged there.
#include <string>
#include <vector>

namespace hairsalon {

class RecordReportCollector {
public:
    explicit RecordReportCollector(std::vector<std::string>& lines);
    ~RecordReportCollector();
    RecordReportCollector(const RecordReportCollector&) = delete;
    RecordReportCollector& operator=(const RecordReportCollector&) = delete;

    // The lines of this thread's collector, or null when none lives.
    static std::vector<std::string>* Current();

private:
    std::vector<std::string>* previous_;
};

}  // namespace hairsalon
