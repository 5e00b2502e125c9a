#pragma once
// The statistics of the program: pure functions on plain arrays.
#include "core/stats/axis_scale.h"
#include "core/stats/boot_limits.h"
#include "core/stats/bootstrap.h"
#include "core/stats/calculation.h"
#include "core/stats/cancel.h"
#include "core/stats/correlation.h"
#include "core/stats/critical_t.h"
#include "core/stats/packing.h"
#include "core/stats/ranks.h"
#include "core/stats/regression.h"
#include "core/stats/structural_fit.h"
