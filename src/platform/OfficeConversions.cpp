#include "platform/OfficeConversions.h"

#include "platform/OfficeSession.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QVariant>

namespace platform {

namespace {

constexpr std::chrono::minutes kTimeLimit{3};

OfficeAnswer convert(const char* request, const QJsonObject& arguments)
{
    return OfficeSession("conversion").ask(request, arguments, kTimeLimit);
}

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

OfficeStatus slidesToPictures(const QString& path, const QString& folder, const QSize& size,
                              QStringList* pictures)
{
    const OfficeAnswer answer = convert("slidesToPictures", {{"path", absolute(path)},
                                                             {"folder", folder},
                                                             {"width", size.width()},
                                                             {"height", size.height()}});
    *pictures = answer.result["pictures"].toVariant().toStringList();
    return answer.status;
}

OfficeStatus textToHtml(const QString& path, const QString& target)
{
    return convert("textToHtml", {{"path", absolute(path)}, {"target", target}}).status;
}

OfficeStatus spreadsheetToHtml(const QString& path, const QString& target)
{
    return convert("spreadsheetToHtml", {{"path", absolute(path)}, {"target", target}}).status;
}

OfficeStatus picturesToText(const QStringList& pictures, const QString& target)
{
    return convert("picturesToText",
                   {{"pictures", QJsonArray::fromStringList(pictures)}, {"target", target}})
        .status;
}

} // namespace platform
