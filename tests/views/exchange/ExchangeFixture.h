#pragma once

#include "foundation/widgets/ProgressBox.h"
#include "platform/PrivateFolder.h"
#include "support/BoardFixture.h"
#include "support/FileContents.h"
#include "support/Images.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>

/// Runs another program to its end, and returns what it printed.
inline QByteArray runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(180'000) && process.exitCode() == 0)
        << qPrintable(program) << ": " << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

/// The box of the long work under way, if any.
inline ProgressBox* progressBox()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = dynamic_cast<ProgressBox*>(window); box && box->isVisible())
            return box;
    }
    return nullptr;
}

inline QString progressText()
{
    ProgressBox* box = progressBox();
    return box ? box->findChild<QLabel*>()->text() : QString();
}

/// A colour that tells up to 13 pages apart.
inline QColor colorOfPage(int index)
{
    return {index * 20, 250 - index * 20, 100};
}

inline bool showsPage(const QImage& picture, int index)
{
    return colorsMatch(picture.pixelColor(picture.width() / 2, picture.width() / 3),
                       colorOfPage(index), 6);
}

/// The board, with ways to import and export through its dialogs.
class ExchangeFixture : public BoardFixture
{
protected:
    void TearDown() override
    {
        for (const char* name : {"/pdf", "/ppt", "/word"})
            EXPECT_FALSE(QFile::exists(platform::privateTempFolder() + name)) << name;
    }

    /// A name with all that might upset a command line, an address or a format string.
    QString awkward(const QString& suffix) const { return folder.filePath("-课 %d %41#" + suffix); }

    void run(ActionId id, const QString& path)
    {
        dialogs.expectFile(path);
        command(id);
    }

    /// Returns the message.
    QString runToFail(ActionId id, const QString& path)
    {
        dialogs.expectFile(path);
        if (id == ActionId::Export && QFile::exists(path))
            dialogs.expectMessage(QMessageBox::Yes);
        dialogs.expectMessage();
        command(id);
        return dialogs.messages().value(dialogs.messages().size() - 1);
    }

    void makeColoredPages(int count)
    {
        page().background().setBackgroundColor(colorOfPage(0));
        for (int index = 1; index < count; ++index)
            lesson().newPage(colorOfPage(index));
    }

    QImage backgroundOf(int index) const
    {
        return lesson().pages().at(index)->background().backgroundImage().image();
    }

    /// As Poppler sees them.
    QList<QImage> pagesOfPdf(const QString& path) const
    {
        const QTemporaryDir out;
        runProgram("pdftoppm", {"-png", "-r", "60", path, out.filePath("page")});
        QList<QImage> pictures;
        for (const QFileInfo& file : QDir(out.path()).entryInfoList(QDir::Files, QDir::Name))
            pictures << QImage(file.filePath());
        return pictures;
    }
};
