#pragma once
// What assistive technology (screen readers, switch access, test robots)
// sees of a form's controls and may do with them. Internal to the platform.

class QWidget;

namespace platform {

// Installs, once, the accessible interfaces of the forms' controls. A control
// reports itself not enabled, and offers no action, while its window takes no
// input; its actions raise the control's events as a click or a key would,
// once, after the call has returned.
void installControlAccessibility();
// Makes sure `control`, now one of a form's controls, is seen through the
// interface above.
void adoptAccessible(QWidget* control);

}  // namespace platform
