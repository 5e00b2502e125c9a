#pragma once
// Keeps user input from disabled forms. Internal to the platform.

namespace plat {

// Installs, once, the application-wide filter that drops user input (the
// close box included) to a form whose input is switched off.
void ensureDisabledInputFilter();

}  // namespace plat
