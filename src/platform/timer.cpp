/*
 * Passes each timeout of a repeating QTimer to the form under the timer's name plus "_TIMER".
 */
#include "platform/form_window.h"

#include <QTimer>

namespace platform {

Timer::Timer(FormWindow* form, std::string name) : t_(std::make_unique<QTimer>())
{
    // With the form as context, the connection ends when the form is destroyed.
    QObject::connect(t_.get(), &QTimer::timeout, form, [form, n = name + "_TIMER"] { form->fire(n); });
}
Timer::~Timer() = default;
void Timer::setInterval(int ms) { t_->setInterval(ms); }
int Timer::interval() const { return t_->interval(); }
void Timer::setEnabled(bool on)
{
    // Starting a running QTimer again would restart its interval and delay the next timeout.
    if (!on) t_->stop();
    else if (!t_->isActive()) t_->start();
}
bool Timer::enabled() const { return t_->isActive(); }

}  // namespace platform
