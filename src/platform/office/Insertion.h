#pragma once

#include <QRect>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/graphic/XGraphic.hpp>

#include <vector>

namespace platform {

struct ScreenPicture
{
    css::uno::Reference<css::graphic::XGraphic> graphic;
    QRect place;
};

/// Puts the pictures into the first open presentation, else text, else spreadsheet, so that each
/// appears at its place on the screen. The mapping is measured anew each time, since the teacher
/// scrolls and zooms. False when no such document is open.
bool insertPictures(const css::uno::Reference<css::frame::XDesktop2>& desktop,
                    const std::vector<ScreenPicture>& pictures);

} // namespace platform
