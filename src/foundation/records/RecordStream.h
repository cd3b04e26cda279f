#pragma once

#include <QBuffer>
#include <QDataStream>

/// What RecordReader and RecordWriter share: a data stream at the version that lessons, clipboard
/// data and datagrams are fixed to, and a failure that sticks.
class RecordStream
{
public:
    /// What stands for the length of a null QByteArray.
    static constexpr quint32 kNullArray = 0xffffffff;

    bool ok() const { return m_stream.status() == QDataStream::Ok; }

    /// Why the stream failed, when there is more to say than that it did.
    QString reason() const { return m_reason; }

    /// Marks the stream as failed. Only the first failure counts.
    void fail(const QString& reason = {});
    /// Forgets a failure and goes on from `position`, for a reader that knows where the next
    /// sound record may begin.
    void restartAt(qint64 position);

protected:
    explicit RecordStream(QIODevice* device);
    explicit RecordStream(const QByteArray& bytes);
    explicit RecordStream(QByteArray* bytes);
    ~RecordStream() = default;

    QDataStream& stream() { return m_stream; }
    QIODevice& device() const { return *m_stream.device(); }

private:
    QBuffer m_buffer;
    QDataStream m_stream;
    QString m_reason;
};
