#pragma once

#include <QEventLoop>
#include <QObject>
#include <QVariantMap>

namespace platform::portal {

/// One call of the desktop portal that answers through a request object, and its answer.
class PortalRequest : public QObject
{
    Q_OBJECT

public:
    static constexpr char kService[] = "org.freedesktop.portal.Desktop";
    static constexpr char kObject[] = "/org/freedesktop/portal/desktop";

    struct Answer
    {
        QVariantMap results;
        /// Empty when the portal granted the call; else what is missing, for the teacher.
        QString missing;
    };

    /// `task` says what the call does, as in "take a screenshot".
    PortalRequest(const QString& interface, const QString& method, const QString& task,
                  int limitMs);

    /// A name for a request or a session that no other of this program's has.
    static QString newToken();

    /// `arguments` come before the options, to which the request's handle token is added.
    Answer call(const QVariantList& arguments, QVariantMap options);

private slots:
    // QtDBus connects signals by the slot's signature only.
    void response(uint code, const QVariantMap& results);

private:
    bool listen(const QString& path);
    void stopListening();

    const QString m_interface;
    const QString m_method;
    const QString m_task;
    const int m_limitMs;
    QString m_path;
    QEventLoop m_wait;
    Answer m_answer;
    bool m_answered = false;
};

} // namespace platform::portal
