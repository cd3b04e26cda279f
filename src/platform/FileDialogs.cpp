/*
 * Asks the user for a file to open, a folder, or a path to save to, with Qt's own dialog. The
 * three functions each set up a FileDialog and run its ask(), which gives an empty path on
 * cancelling. For saving, accept() and ask() both take the name from chosenPath(), so the name
 * checked for overwriting is the one returned. Open dialogs share a remembered folder that lasts
 * as long as the program runs.
 */
#include "platform/FileDialogs.h"

#include "platform/Stacking.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {
namespace {

/// The ".png" and ".jpg" of "image(*.png;*.jpg)".
QStringList suffixesIn(const QString& filter)
{
    // Takes one suffix for each pattern: "*.tar.gz" gives ".tar", and "*.*" gives none.
    static const QRegularExpression pattern(R"(\*(\.\w+))");
    QStringList suffixes;
    for (auto matches = pattern.globalMatch(filter); matches.hasNext();)
        suffixes << matches.next().captured(1);
    return suffixes;
}

/// The file types in the one form that Qt understands.
QStringList nameFiltersOf(const QString& filter)
{
    // "image(*.png;*.jpg);;pdf(*.pdf)" becomes "image(*.png *.jpg)" and "pdf(*.pdf)". A type
    // without suffixes, such as "all(*.*)", becomes "all(*)".
    QStringList types;
    for (const QString& type : filter.split(";;", Qt::SkipEmptyParts)) {
        const QString label = type.left(qMax(0, type.indexOf('(')));
        types << label + "(*" + suffixesIn(type).join(" *") + ')';
    }
    return types;
}

/// Where a dialog that names no folder opens: where the last of them found its file, else among
/// the user's documents.
QString& rememberedFolder()
{
    static QString folder;
    return folder;
}

QString startFolder()
{
    // False until a file has been chosen, and again when its folder has gone since.
    if (QFileInfo(rememberedFolder()).isDir())
        return rememberedFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

class FileDialog : public QFileDialog
{
public:
    FileDialog(QWidget* parent, const QString& caption, const QString& filter) : QFileDialog(parent)
    {
        // Qt would ask about overwriting by itself, before the suffix is added; mayWrite() asks
        // about the final name instead.
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setWindowTitle(caption);
        if (!filter.isEmpty())
            setNameFilters(nameFiltersOf(filter));
    }

    QString ask()
    {
        keepInFront(*this);
        return exec() == Accepted ? chosenPath() : QString();
    }

    QString withSuffix(const QString& path) const
    {
        // The suffixes of every type count, not just the selected one: "a.JPG" stays as it is
        // while png is selected, but "notes.v2" becomes "notes.v2.png".
        for (const QString& suffix : suffixesIn(nameFilters().join(' '))) {
            if (path.endsWith(suffix, Qt::CaseInsensitive))
                return path;
        }
        return path + suffixesIn(selectedNameFilter()).value(0);
    }

protected:
    void accept() override
    {
        // Tested without the suffix, since a folder "lesson" would be missed as "lesson.png";
        // QFileDialog::accept() then opens it. When mayWrite() says no, nothing is accepted and
        // the dialog stays open for another name.
        const bool entersFolder = QFileInfo(selectedFiles().value(0)).isDir();
        if (acceptMode() == AcceptOpen || entersFolder || mayWrite(QFileInfo(chosenPath())))
            QFileDialog::accept();
    }

private:
    QString chosenPath() const
    {
        const QString path = selectedFiles().value(0);
        return acceptMode() == AcceptSave ? withSuffix(path) : path;
    }

    bool mayWrite(const QFileInfo& file)
    {
        if (!file.exists())
            return true;
        // Qt's own wording, so that Qt's translation applies.
        const QString question =
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName());
        return QMessageBox::warning(this, windowTitle(), question,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    }
};

} // namespace

QString askOpenPath(QWidget* parent, const QString& caption, const QString& folder,
                    const QString& filter)
{
    FileDialog dialog(parent, caption, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A folder that the caller named isn't remembered, so it doesn't change where the next
    // question without one opens.
    const bool named = QFileInfo(folder).isDir();
    dialog.setDirectory(named ? folder : startFolder());
    const QString path = dialog.ask();
    if (!named && !path.isEmpty())
        rememberedFolder() = QFileInfo(path).absolutePath();
    return path;
}

QString askFolder(QWidget* parent)
{
    FileDialog dialog(parent, QString(), QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return dialog.ask();
}

QString askSavePath(QWidget* parent, const QString& caption, const QString& proposedPath,
                    const QString& filter)
{
    FileDialog dialog(parent, caption, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A folder is opened with no name proposed. A path without a file name that is no folder
    // leaves the dialog at its default.
    const QFileInfo proposed(proposedPath);
    if (proposed.isDir()) {
        dialog.setDirectory(proposedPath);
    } else if (!proposed.fileName().isEmpty()) {
        // Choosing another file type replaces what follows the last dot, which must not be the
        // seconds of a name like "2016.07.26.14.05.09".
        dialog.selectFile(dialog.withSuffix(proposed.absoluteFilePath()));
    }
    return dialog.ask();
}

} // namespace platform
