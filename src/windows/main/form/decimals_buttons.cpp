/*
 * Maps a decimals count to its radio button and back; both directions name the buttons through
 * decimalsButton, so they cannot drift apart.
 */
#include "windows/main/form/decimals_buttons.h"

#include "platform/form_window.h"

namespace windows::main::form {

std::string decimalsButton(int d) { return "RADIO" + std::to_string(d + 1); }

void showDecimals(platform::FormWindow& form, int d)
{
    if (d < 0 || d > kMaxDecimals) return;
    for (int i = 0; i <= kMaxDecimals; ++i) form.control(decimalsButton(i)).setChecked(i == d);
}

std::optional<int> checkedDecimals(platform::FormWindow& form)
{
    // The loop does not stop at a hit: were several checked, the highest would win.
    std::optional<int> d;
    for (int i = 0; i <= kMaxDecimals; ++i)
        if (form.control(decimalsButton(i)).checked()) d = i;
    return d;
}

}  // namespace windows::main::form
