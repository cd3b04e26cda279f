// The least that a Qt Widgets program can be, for Tabulo's start to be measured against.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setPalette(QColor(22, 84, 69));
    window.showFullScreen();
    return QApplication::exec();
}
