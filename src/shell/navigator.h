#pragma once
// The program's answer to what windows ask of each other.
#include <memory>

#include "present/navigator.h"

namespace korvel {

std::unique_ptr<Navigator> makeNavigator();

}  // namespace korvel
