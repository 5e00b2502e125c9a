#pragma once
// The number rules in one include: rounding, pictures and the plain number
// form, reading numbers from text, blanks, and code page 932 lengths and cuts.
#include "numeric/cp932.h"
#include "numeric/number_format.h"
#include "numeric/number_read.h"
#include "numeric/rounding.h"
#include "numeric/text.h"
