#include <QApplication>

#include "app/main_form.h"
#include "state/session.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    korvel::Session session;
    korvel::MainForm w(session);
    w.open();
    return app.exec();
}
