#include "inserter/Paginor.h"
#include "platform/SingleInstance.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const platform::SingleInstance instance("Orvex_PAGINOR");
    if (!instance.isFirst())
        return 0;
    const Paginor paginor;
    return QApplication::exec();
}
