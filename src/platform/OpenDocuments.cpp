/*
 * Sends the pictures to an office session as one JSON request, waits for the answer and turns it
 * into an Insertion.
 */
#include "platform/OpenDocuments.h"

#include "platform/OfficeSession.h"

#include <QJsonArray>
#include <QUuid>

namespace platform {

Insertion insertIntoOpenDocument(const QList<PlacedPicture>& pictures)
{
    // One name for the whole run, since LibreOffice goes on listening on each that it is given.
    static const QString pipeName = "paginor-" + QUuid::createUuid().toString(QUuid::Id128);

    QJsonArray entries;
    for (const auto& [path, place] : pictures)
        entries.append(QJsonObject{{"path", path},
                                   {"x", place.x()},
                                   {"y", place.y()},
                                   {"width", place.width()},
                                   {"height", place.height()}});
    const OfficeAnswer answer = OfficeSession("paginor").ask(
        "insertPictures", {{"pipe", pipeName}, {"pictures", entries}}, std::chrono::seconds(25));
    // An unavailable office is no error here: `error` stays empty, as after a good answer, and
    // `taken` is false unless the result says otherwise.
    if (answer.ok() || answer.status == OfficeStatus::Unavailable)
        return {answer.result["taken"].toBool(), {}};
    // trimmed() drops the space after the sentence when the answer brings no text.
    return {false,
            ("LibreOffice did not take the pictures. " + answer.result[kOfficeErrorKey].toString())
                .trimmed()};
}

} // namespace platform
