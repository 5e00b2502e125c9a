#include "plot/axes.h"
