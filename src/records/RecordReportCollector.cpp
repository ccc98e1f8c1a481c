/*
 * Keeps a per-thread pointer to the current lines; nested collectors restore the outer one, so
 * they must end in reverse order.
 */
#include "src/records/RecordReportCollector.h"

namespace hairsalon {
namespace {
thread_local std::vector<std::string>* current = nullptr;
}  // namespace

RecordReportCollector::RecordReportCollector(std::vector<std::string>& lines) : previous_(current) {
    current = &lines;
}

RecordReportCollector::~RecordReportCollector() { current = previous_; }

std::vector<std::string>* RecordReportCollector::Current() { return current; }

}  // namespace hairsalon
