#pragma once

#include <QString>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace platform {

using css::uno::Any;
using css::uno::Reference;
using OfficeContext = Reference<css::uno::XComponentContext>;
using Properties = css::uno::Sequence<css::beans::PropertyValue>;

rtl::OUString toUno(const QString& text);
QString fromUno(const rtl::OUString& text);
rtl::OUString fileUrl(const QString& path);

/// The LibreOffice that accepts on that named pipe; null when none does.
OfficeContext connectToOffice(const QString& pipeName);

/// The argument that makes a LibreOffice accept on that named pipe.
QString acceptArgument(const QString& pipeName);

/// Another interface of an object (a reference or an Any); throws when it has none such.
template <typename Interface, typename Object>
Reference<Interface> as(const Object& object)
{
    return Reference<Interface>(object, css::uno::UNO_QUERY_THROW);
}

template <typename Interface>
Reference<Interface> createService(const OfficeContext& office, const QString& name)
{
    return as<Interface>(
        office->getServiceManager()->createInstanceWithContext(toUno(name), office));
}

Reference<css::frame::XDesktop2> desktopOf(const OfficeContext& office);

Properties properties(std::initializer_list<css::beans::PropertyValue> entries);

/// One entry for properties().
template <typename Value>
css::beans::PropertyValue property(const QString& name, const Value& value)
{
    return {toUno(name), 0, Any(value), css::beans::PropertyState_DIRECT_VALUE};
}

template <typename Value, typename Object>
Value getProperty(const Object& object, const QString& name)
{
    return as<css::beans::XPropertySet>(object)
        ->getPropertyValue(toUno(name))
        .template get<Value>();
}

template <typename Object, typename Value>
void setProperty(const Object& object, const QString& name, const Value& value)
{
    as<css::beans::XPropertySet>(object)->setPropertyValue(toUno(name), Any(value));
}

} // namespace platform
