#include "numeric/number_format.h"
