#pragma once

#include "platform/Cancellation.h"

#include <QWidget>

class QLabel;

/// Shows, below the wait picture, how far long work is, with a button that calls it off. It alone
/// takes input while it is there.
class ProgressBox : public QWidget
{
public:
    ProgressBox();

    /// "Page n of m".
    void setPage(int page, int count);

    platform::Cancellation& cancellation() { return m_cancellation; }

protected:
    /// Closing it calls the work off.
    void closeEvent(QCloseEvent* event) override;

private:
    platform::Cancellation m_cancellation;
    QLabel* m_text;
};
