#pragma once
// Keeps user input from disabled forms. Internal to the platform.

namespace platform {

// Installs, once, the application-wide filter that drops user input (the
// close box included) to a form that takes no input now.
void ensureDisabledInputFilter();

}  // namespace platform
