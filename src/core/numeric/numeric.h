#pragma once
// The number rules in one include: rounding, pictures and the plain number
// form, reading numbers from text, blanks, and code page 932 lengths and cuts.
#include "core/numeric/cp932.h"
#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
