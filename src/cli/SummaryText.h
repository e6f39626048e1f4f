#pragma once

#include "cli/SchemeJson.h"

// The result as a person reads it on a terminal: totals, sheets used, every pattern with
// its parts, uncut parts and offcuts.
QString SummaryText(const TSolvedJob& solved);
