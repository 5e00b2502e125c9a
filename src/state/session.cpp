#include "state/session.h"
