#pragma once

// Bounds of what a job may ask for. The settings, the command line and the readers of job
// and project files refuse anything beyond them with a message; values already stored are
// brought inside them.
namespace JobLimits {

inline constexpr double MaxSize = 100000; // mm: a side of a sheet or a part, a trim, an offcut
inline constexpr int MaxCount = 2000000000;
inline constexpr double MaxPrice = 1e9; // per square metre
inline constexpr double MaxKerf = 20; // mm
// The tolerance is measuring slack: a turnable part may overhang its space by that much.
inline constexpr int MaxTolerance = 10; // mm

} // namespace JobLimits
