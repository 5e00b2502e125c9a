#pragma once
// The program's answer to what windows ask of each other.
#include <memory>

#include "present/navigator.h"

namespace shell {

using present::Navigator;

std::unique_ptr<Navigator> makeNavigator();

}  // namespace shell
