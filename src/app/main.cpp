#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("The KORVEL_SUITE"));
    w.resize(1024, 768);
    w.show();
    return app.exec();
}
