#include "platform/office/UsersOffice.h"

#include "platform/office/Insertion.h"
#include "platform/office/Uno.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <com/sun/star/graphic/GraphicProvider.hpp>
#include <osl/pipe.hxx>

namespace platform {

namespace {

/// A running LibreOffice listens for further starts on a pipe that is named after its profile.
bool isRunning()
{
    const rtl::OUString profile = fileUrl(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/libreoffice/4");
    const QByteArray utf16(reinterpret_cast<const char*>(profile.getStr()),
                           profile.getLength() * 2);
    QString name = "SingleOfficeIPC_";
    for (const char byte : QCryptographicHash::hash(utf16, QCryptographicHash::Md5))
        name += QString::number(uchar(byte), 16);
    return osl::Pipe(toUno(name), osl_Pipe_OPEN, osl::Security()).is();
}

/// Null when none runs. With none running, "soffice" would start one.
OfficeContext attach(const QString& pipeName)
{
    OfficeContext office = connectToOffice(pipeName);
    if (office.is() || !isRunning())
        return office;
    QProcess forwarder;
    forwarder.start("soffice", {"--nologo", "--nodefault", acceptArgument(pipeName)});
    forwarder.waitForFinished();
    while (!(office = connectToOffice(pipeName)).is() && isRunning())
        QThread::msleep(50); // the request's time limit ends this
    return office;
}

QJsonObject insert(const QJsonObject& arguments)
{
    const OfficeContext office = attach(arguments["pipe"].toString());
    if (!office.is())
        return {{"taken", false}};

    // All are read first, so that a bad one doesn't leave half of the ink in the document.
    const auto provider = css::graphic::GraphicProvider::create(office);
    std::vector<ScreenPicture> pictures;
    for (const auto& entry : arguments["pictures"].toArray()) {
        const QJsonObject picture = entry.toObject();
        const auto graphic = provider->queryGraphic(
            properties({property("URL", fileUrl(picture["path"].toString()))}));
        if (!graphic.is())
            throw css::uno::RuntimeException("A picture can not be read.");
        pictures.push_back({graphic, QRect(picture["x"].toInt(), picture["y"].toInt(),
                                           picture["width"].toInt(), picture["height"].toInt())});
    }
    return {{"taken", insertPictures(desktopOf(office), pictures)}};
}

} // namespace

void addUsersOfficeRequests(RequestTable& requests)
{
    requests["insertPictures"] = insert;
}

} // namespace platform
