#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace bench {

/// Does the work once, and tells whether the result was right.
using Work = std::function<bool()>;
using Workloads = std::map<std::string, Work>;

void addMessageWork(Workloads& workloads);
void addConfigWork(Workloads& workloads);
void addFormulaWork(Workloads& workloads);
void addCacheWork(Workloads& workloads);

/// The most heap memory that the work holds at one time, in bytes.
std::size_t peakMemory(const Work& work);

}  // namespace bench
