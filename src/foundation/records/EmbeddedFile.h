#pragma once

#include <QString>

class RecordReader;
class RecordWriter;

/// Where a path came from.
enum class FileOrigin {
    Teacher, ///< chosen on this machine
    Record,  ///< named by a lesson, the clipboard or the classroom
};

/// The path of a linked or media file that travels inside its owner's record.
///
/// A path that a record merely names is never embedded: otherwise a lesson from a stranger could
/// have any local file packed into the next save, or sent to the classroom.
class EmbeddedFile
{
public:
    EmbeddedFile() = default;
    EmbeddedFile(const QString& path, FileOrigin origin);

    QString path() const { return m_path; }

    /// Writes whether there is a file to embed and, if so, its name and bytes.
    void write(RecordWriter& out) const;

    /// Reads the same. If the record holds a file, it is unpacked and the path leads to it.
    void read(RecordReader& in);

private:
    QString m_path;
    bool m_mayEmbed = false;
};

/// Writes the file's name and bytes. A file that can't be read fails the stream.
void writeEmbeddedFile(RecordWriter& out, const QString& path);

/// Unpacks a name and bytes into a new folder inside `folder`, and returns the file's path.
QString readEmbeddedFile(RecordReader& in, const QString& folder);
