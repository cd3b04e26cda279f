#pragma once

#include <QObject>

namespace platform {

/// Lets the teacher call off long work: whoever does it listens, or asks between its steps.
class Cancellation : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void cancel()
    {
        if (!std::exchange(m_cancelled, true))
            emit cancelled();
    }
    bool isCancelled() const { return m_cancelled; }

signals:
    void cancelled();

private:
    bool m_cancelled = false;
};

} // namespace platform
