#include "platform/OfficeConversions.h"

#include "platform/Cancellation.h"
#include "platform/OfficeSession.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QVariant>

namespace platform {

namespace {

constexpr std::chrono::minutes kTimeLimit{3};

OfficeAnswer convert(const char* request, const QJsonObject& arguments,
                     Cancellation* cancellation = nullptr)
{
    OfficeSession session("conversion");
    if (cancellation)
        QObject::connect(cancellation, &Cancellation::cancelled, &session, &OfficeSession::cancel);
    return session.ask(request, arguments, kTimeLimit);
}

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

OfficeStatus slidesToPdf(const QString& path, const QString& target, Cancellation* cancellation)
{
    return convert("slidesToPdf", {{"path", absolute(path)}, {"target", target}}, cancellation)
        .status;
}

OfficeStatus textToHtml(const QString& path, const QString& target, Cancellation* cancellation)
{
    return convert("textToHtml", {{"path", absolute(path)}, {"target", target}}, cancellation)
        .status;
}

OfficeStatus spreadsheetToHtml(const QString& path, const QString& target,
                               Cancellation* cancellation)
{
    return convert("spreadsheetToHtml", {{"path", absolute(path)}, {"target", target}},
                   cancellation)
        .status;
}

OfficeStatus picturesToText(const QStringList& pictures, const QString& target)
{
    return convert("picturesToText",
                   {{"pictures", QJsonArray::fromStringList(pictures)}, {"target", target}})
        .status;
}

} // namespace platform
