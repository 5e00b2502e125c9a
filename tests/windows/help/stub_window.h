#pragma once

#include <QPushButton>
#include <QRect>

#include <memory>

#include "platform/form_window.h"

namespace korvel::testing {

// A stand-in for a window built by another module: a client of the given
// form name holding one "？" button.
inline std::unique_ptr<platform::FormWindow> stubWindow(const char* form, const char* button, QRect rect)
{
    auto w = std::make_unique<platform::FormWindow>();
    QWidget* c = w->clientWidget();
    c->setObjectName(form);
    c->resize(1018, 740);
    auto* b = new QPushButton(QStringLiteral("？"), c);
    b->setObjectName(button);
    b->setGeometry(rect);
    w->adoptForm();
    return w;
}

}  // namespace korvel::testing
