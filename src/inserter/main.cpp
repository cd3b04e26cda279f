#include "inserter/Paginor.h"
#include "platform/InterfaceScale.h"
#include "platform/SingleInstance.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // At the board's scale, which names the places of its pictures in the interface's points.
    platform::applyInterfaceScale();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const platform::SingleInstance instance("Orvex_PAGINOR");
    if (!instance.isFirst())
        return 0;
    const Paginor paginor;
    return QApplication::exec();
}
