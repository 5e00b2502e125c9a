#pragma once
// The statistics of the program: pure functions on plain arrays.
#include "stats/axis_scale.h"
#include "stats/boot_limits.h"
#include "stats/bootstrap.h"
#include "stats/calculation.h"
#include "stats/cancel.h"
#include "stats/correlation.h"
#include "stats/critical_t.h"
#include "stats/packing.h"
#include "stats/ranks.h"
#include "stats/regression.h"
#include "stats/structural_fit.h"
