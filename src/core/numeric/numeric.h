#pragma once
// The number rules in one include: rounding, pictures and the plain number
// form, reading numbers from text, blanks, code page 932 lengths and cuts,
// and the comparison of figures as their decimals write them.
#include "core/numeric/cp932.h"
#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "core/numeric/written.h"
