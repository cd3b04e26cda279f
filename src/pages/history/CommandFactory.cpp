/*
 * Creates blank commands from the names in a stored log. A table, built on first use, maps the
 * name of each listed class to a function that makes one; read() then fills the command in.
 */
#include "pages/history/CommandFactory.h"

#include "pages/history/FigureCommands.h"
#include "pages/history/GeometryCommands.h"
#include "pages/history/InkCommands.h"
#include "pages/history/PresenceCommands.h"
#include "pages/history/ValueCommands.h"

#include <QHash>

namespace {
using Maker = CommandPtr (*)();

template <typename Class>
CommandPtr make()
{
    return std::make_shared<Class>();
}

template <typename... Classes>
QHash<QString, Maker> makersByName()
{
    // Makes one object of each class just to ask its name, so a listed class needs a default
    // constructor and a name of its own.
    return {{Classes().name(), &make<Classes>}...};
}

const QHash<QString, Maker>& makers()
{
    // A command class that is missing here can't be created from a log by its name.
    static const auto makers =
        makersByName<Command, AddObjectCommand, DeleteObjectCommand, PointEraserCommand,
                     ImageEraserCommand, AddPointCommand, SetRectCommand, MoveCommand, ScaleCommand,
                     ScaleAtCommand, RotateCommand, RotateAtCommand, LockedCommand, LinkerCommand,
                     ColorCommand, PenWidthCommand, LineStyleCommand, TransparenceCommand,
                     VisibleCommand, FillColorCommand, MoveAnglePoint>();
    return makers;
}
} // namespace

CommandPtr createCommand(const QString& name)
{
    // An unknown name gives a null function pointer, and so a null command.
    const Maker maker = makers().value(name);
    return maker ? maker() : nullptr;
}

QStringList commandNames()
{
    return makers().keys();
}
