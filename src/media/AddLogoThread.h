#pragma once

#include <QThread>

/// Stamps a picture into the bottom right corner of frame files. Destroying it ends the run.
class AddLogoThread : public QThread
{
    Q_OBJECT

public:
    ~AddLogoThread() override;

    void stampLogo(const QString& logoPath, const QStringList& framePaths);

signals:
    /// `error` is empty after a success.
    void cmdFinished(const QString& error);

protected:
    void run() override;

private:
    QString stampFrames() const;

    QString m_logoPath;
    QStringList m_framePaths;
};
