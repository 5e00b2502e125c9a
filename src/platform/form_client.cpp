/*
 * Copies the part of the form's surface that needs repainting to the screen and hands mouse
 * presses, releases, moves and double clicks to the form's clientMouse, which tells them apart by
 * event type.
 */
#include "platform/form_client.h"

#include "platform/form_window.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

Client::Client(FormWindow* form) : QWidget(form), form_(form)
{
    // Without this, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Client::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.drawImage(e->rect(), form_->surface_, e->rect());
}
void Client::mousePressEvent(QMouseEvent* e) { form_->clientMouse(e); }
void Client::mouseReleaseEvent(QMouseEvent* e) { form_->clientMouse(e); }
void Client::mouseMoveEvent(QMouseEvent* e) { form_->clientMouse(e); }
void Client::mouseDoubleClickEvent(QMouseEvent* e) { form_->clientMouse(e); }

}  // namespace platform
