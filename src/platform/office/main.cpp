/*
 * Reads one JSON request per line from standard input and writes one JSON reply per line to
 * standard output. serve() fills a table of handlers by name, and answer() runs the one that is
 * asked for and turns its exceptions into a status. Requests are handled one after another.
 */
#include "platform/office/Conversions.h"
#include "platform/office/PrivateOffice.h"
#include "platform/office/Show.h"
#include "platform/office/UsersOffice.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <iostream>

using namespace platform;

namespace {

QJsonObject answer(const RequestTable& requests, const QJsonObject& message)
{
    const QString name = message[kOfficeRequestKey].toString();
    // Stays Failed for an unknown name; Done is set only after the handler has returned.
    OfficeStatus status = OfficeStatus::Failed;
    QJsonObject result;
    try {
        if (const auto request = requests.find(name); request != requests.end()) {
            result = request->second(message[kOfficeArgumentsKey].toObject());
            status = OfficeStatus::Done;
        }
    } catch (const RequestFailure& failure) {
        status = failure.status;
    } catch (const css::uno::Exception& exception) {
        qWarning("%s: %s", qUtf8Printable(name), qUtf8Printable(fromUno(exception.Message)));
        result = {{kOfficeErrorKey, fromUno(exception.Message)}};
    }
    return {{kOfficeStatusKey, static_cast<int>(status)}, {kOfficeResultKey, result}};
}

/// Answers requests until the input ends.
void serve(const QString& officeFolder)
{
    // Declared before the table, whose handlers refer to it, and so destroyed after it.
    PrivateOffice office(officeFolder);
    RequestTable requests;
    addConversionRequests(requests, office);
    addShowRequests(requests, office);
    addUsersOfficeRequests(requests);

    for (std::string line; std::getline(std::cin, line);) {
        // A line that isn't JSON gives an empty object and still gets a reply, so replies stay in
        // step with requests.
        const auto message = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        const QJsonDocument reply(answer(requests, message));
        // The compact form has no line breaks, and std::endl flushes, so the waiting reader gets
        // the reply at once.
        std::cout << reply.toJson(QJsonDocument::Compact).constData() << std::endl;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "Tabulo starts this program: tabulo-office <folder for LibreOffice>\n";
        return EXIT_FAILURE;
    }
    // LibreOffice is quit when serve() returns; the exit below runs no destructors.
    serve(arguments[1]);
    // UNO's bridge threads still run, and would trip over static destructors.
    std::_Exit(EXIT_SUCCESS);
}
