#pragma once

#include <QRect>

#include <com/sun/star/accessibility/XAccessibleContext.hpp>
#include <com/sun/star/frame/XController.hpp>

namespace platform {

/// The part of a document's window that shows the document, found through accessibility.
struct DocumentWindow
{
    css::uno::Reference<css::accessibility::XAccessibleContext> accessible;
    QRect onScreen;
};

/// `role` is the accessible role of that part. Throws when the window has none.
DocumentWindow documentWindowOf(const css::uno::Reference<css::frame::XController>& controller,
                                sal_Int16 role);

QSize screenSize();

} // namespace platform
