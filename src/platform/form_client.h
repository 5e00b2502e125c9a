#pragma once
// The client area of a form: shows the form's drawing surface and hands the
// mouse to the form. Internal to the platform.
#include <QWidget>

#include <optional>

namespace platform {

class FormWindow;
enum class Kind;

// The kind of control a widget on the client area `client` is, if any.
std::optional<Kind> controlKind(const QWidget* w, const QWidget* client);

class Client : public QWidget {
public:
    explicit Client(FormWindow* form);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    FormWindow* form_;
};

}  // namespace platform
