#include "files/cp932.h"
