#pragma once

#include <QIODevice>

#include <vector>

/// Collects what is written and passes it on to another device a mebibyte at a time. A record's
/// fields are a few bytes each, and a file spends more on taking each one than on the writing. A
/// file is told to start writing each chunk out to its disk.
class ChunkedWriter : public QIODevice
{
public:
    static constexpr qint64 kChunkSize = qint64(1) << 20;

    /// Open for writing at once; `target` must be open for writing and outlive it.
    explicit ChunkedWriter(QIODevice& target);

    bool isSequential() const override { return true; }

    /// Passes on what is left. False if the target has refused anything so far.
    bool passOn();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void startWritingOut();

    QIODevice& m_target;
    std::vector<char> m_chunk;
    bool m_refused = false;
};
