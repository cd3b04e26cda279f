#include "foundation/records/EmbeddedFile.h"

#include "foundation/Files.h"
#include "foundation/Folders.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// Films are copied piece by piece, never held whole.
constexpr qint64 kPieceSize = 1024 * 1024;

QString safeFileName(const QString& storedName)
{
    constexpr int kMaxNameBytes = 255;
    QString name = fileNameOf(storedName).remove(QChar::Null).right(kMaxNameBytes);
    while (QFile::encodeName(name).size() > kMaxNameBytes)
        name.remove(0, 1); // from the front, since the suffix tells what the file is
    return name.isEmpty() || name == "." || name == ".." ? "file" : name;
}

QString describeFailure(const QFile& file)
{
    return file.fileName() + ": " + file.errorString();
}
} // namespace

EmbeddedFile::EmbeddedFile(const QString& path, FileOrigin origin)
    : m_path(path), m_mayEmbed(origin == FileOrigin::Teacher)
{
}

void EmbeddedFile::write(RecordWriter& out) const
{
    const bool present = m_mayEmbed && !m_path.isEmpty() && QFileInfo(m_path).isFile();
    out << present;
    if (present)
        writeEmbeddedFile(out, m_path);
}

void EmbeddedFile::read(RecordReader& in)
{
    if (!in.read<bool>())
        return;
    m_path = readEmbeddedFile(in, tempPath());
    m_mayEmbed = true;
}

void writeEmbeddedFile(RecordWriter& out, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out.fail(describeFailure(file));
    qint64 left = file.size();
    if (left >= RecordStream::kNullArray)
        return out.fail(path + ": the file is too large to be kept in a lesson");

    out << fileNameOf(path) << quint32(left);
    while (left > 0 && out.ok()) {
        const QByteArray piece = file.read(std::min(left, kPieceSize));
        if (piece.isEmpty())
            return out.fail(describeFailure(file));
        out.writeRaw(piece);
        left -= piece.size();
    }
}

QString readEmbeddedFile(RecordReader& in, const QString& folder)
{
    const QString name = safeFileName(in.read<QString>());
    const auto size = in.read<quint32>();
    qint64 left = size == RecordStream::kNullArray ? 0 : size;
    if (!in.require(left <= in.remaining()))
        return {};

    // A folder of its own keeps the file apart from others of the same name.
    QDir().mkpath(folder);
    QTemporaryDir ownFolder(QDir(folder).filePath("XXXXXX"));
    if (!ownFolder.isValid()) {
        in.fail(ownFolder.errorString());
        return {};
    }

    // Losing the bytes here would lose them from the lesson at its next save. Not filePath(): it
    // takes a name that begins with ':' for a resource's path, and refuses it.
    QFile file(ownFolder.path() + '/' + name);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    for (; written && left > 0 && in.ok(); left -= kPieceSize) {
        const QByteArray piece = in.readRaw(std::min(left, kPieceSize));
        written = file.write(piece) == piece.size();
    }
    if (!written || !file.flush())
        in.fail(describeFailure(file));

    ownFolder.setAutoRemove(!in.ok());
    return in.ok() ? file.fileName() : QString();
}
