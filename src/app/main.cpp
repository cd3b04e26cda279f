#include "app/Skins.h"
#include "app/WhiteBoard.h"
#include "foundation/Clock.h"
#include "foundation/Folders.h"
#include "foundation/UiText.h"
#include "foundation/widgets/MessageBoxes.h"
#include "platform/InterfaceScale.h"
#include "platform/LargeBlocks.h"
#include "platform/PrivateFolder.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QTextCodec>
#include <QTranslator>

namespace {
void addPluginPaths(const char* programPath)
{
    // Started from PATH, the program's name has no folder, and the current one holds no plug-ins
    // of ours.
    const QString program = QString::fromLocal8Bit(programPath);
    if (!program.contains('/'))
        return;
    const QString folder = QFileInfo(program).absolutePath();
    QCoreApplication::setLibraryPaths(QStringList{folder + "/plugins/platforms", folder,
                                                  folder + "/plugins/imageformats",
                                                  folder + "/plugins"}
                                      + QCoreApplication::libraryPaths());
}

QString lessonArgument()
{
    const QString argument = QCoreApplication::arguments().value(1);
    return argument.isEmpty() ? argument : QFileInfo(argument).absoluteFilePath();
}
} // namespace

int main(int argc, char** argv)
{
    platform::mapLargeBlocksApart();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF8"));
    addPluginPaths(argv[0]);
    platform::applyInterfaceScale();
    // A scale of 1.5 stays 1.5, for the board to keep its proportions on such a screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Icons are drawn from their large pictures for the screen's pixels, not enlarged.
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication application(argc, argv);
    // On X11 Qt merges the pointer moves that queue up, which cuts the corners and the end off a
    // stroke whenever the board is busy for a moment.
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication::setApplicationName("Tabulo");
    // The board hides itself for captures and lectures; only closing it ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString privateFolder = platform::privateTempFolder();
    if (privateFolder.isEmpty()) {
        showNotice("Tabulo can not make a folder of its own in " + QDir::tempPath());
        return 1;
    }
    const platform::SingleInstance instance("VELLUMIX_Qzt");
    if (!instance.isFirst())
        return 0;

    QTranslator qtTexts;
    qtTexts.load("qt_zh_CN.qm", appDir());
    QApplication::installTranslator(&qtTexts);

    const QString lessonPath = lessonArgument(); // before the current folder changes
    QDir::setCurrent(appDir());
    startClock();
    loadLanguages(appDir() + "/Language");
    setTempPath(privateFolder + "/whiteboard/");
    setConfigPath(platform::writableProgramPath("config.ini"));

    QFont font = QApplication::font();
    font.setPointSize(11);
    QApplication::setFont(font);
    applyStoredSkin();

    WhiteBoard window(lessonPath);
    QObject::connect(&window, &WhiteBoard::closed, &application, &QApplication::quit);
    window.showMaximized();
    return QApplication::exec();
}
