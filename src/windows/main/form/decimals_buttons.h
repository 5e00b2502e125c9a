#pragma once
// The decimals choice 0..4 of the main window and its five buttons RADIO1 to
// RADIO5: the one mapping between the two.
#include <optional>
#include <string>

namespace platform {
class FormWindow;
}

namespace windows::main::form {

inline constexpr int kMaxDecimals = 4;

// The button that stands for d decimals ("RADIO1" for 0).
std::string decimalsButton(int d);
// Checks the button of d decimals and clears the others; a d outside 0..4
// leaves the buttons as they are.
void showDecimals(platform::FormWindow& form, int d);
// The decimals of the checked button, or none while no button is checked.
std::optional<int> checkedDecimals(platform::FormWindow& form);

}  // namespace windows::main::form
