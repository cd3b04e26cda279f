/*
 * Connects to a LibreOffice over a named pipe and converts between Qt and UNO types.
 * connectToOffice() and acceptArgument() both build on connection(), so that the two ends agree on
 * pipe and protocol.
 */
#include "platform/office/Uno.h"

#include <QUrl>

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

namespace platform {

namespace {

OfficeContext bootstrap()
{
    // Without LibreOffice's own types the first call across the bridge crashes.
    rtl::Bootstrap::set("URE_MORE_TYPES", fileUrl(OFFICE_TYPES));
    return cppu::defaultBootstrap_InitialComponentContext();
}

QString connection(const QString& pipeName)
{
    // For the pipe "p" this is "pipe,name=p;urp;", which the resolver gets as
    // "uno:pipe,name=p;urp;StarOffice.ComponentContext".
    return "pipe,name=" + pipeName + ";urp;";
}

} // namespace

rtl::OUString toUno(const QString& text)
{
    // Both sides hold UTF-16, so the units are copied unconverted, with an explicit length.
    return {reinterpret_cast<const sal_Unicode*>(text.utf16()), text.size()};
}

QString fromUno(const rtl::OUString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getStr()), text.getLength());
}

rtl::OUString fileUrl(const QString& path)
{
    return toUno(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
}

OfficeContext connectToOffice(const QString& pipeName)
{
    // Set up once, on the first call, as callers poll this function. Only a missing listener
    // becomes null below; other exceptions reach the caller.
    static const OfficeContext local = bootstrap();
    try {
        return as<css::uno::XComponentContext>(css::bridge::UnoUrlResolver::create(local)->resolve(
            toUno("uno:" + connection(pipeName) + "StarOffice.ComponentContext")));
    } catch (const css::connection::NoConnectException&) {
        return {};
    }
}

QString acceptArgument(const QString& pipeName)
{
    return "--accept=" + connection(pipeName);
}

Reference<css::frame::XDesktop2> desktopOf(const OfficeContext& office)
{
    return createService<css::frame::XDesktop2>(office, "com.sun.star.frame.Desktop");
}

Properties properties(std::initializer_list<css::beans::PropertyValue> entries)
{
    return {entries.begin(), static_cast<sal_Int32>(entries.size())};
}

} // namespace platform
