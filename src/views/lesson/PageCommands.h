/*
 * Declares the page commands together with what they remember between calls.
 */
#pragma once

#include "foundation/ActionId.h"
#include "views/lesson/BackgroundChooser.h"

#include <QObject>

class CommandTable;
class GraphicsView;

/// The commands that turn pages and make new ones.
class PageCommands : public QObject
{
public:
    explicit PageCommands(GraphicsView& view);

    void addCommands(CommandTable& commands);

private:
    void newImagePage();
    void newScreenPage();

    GraphicsView& m_view;
    // What NewPage repeats; a white page until another kind is used.
    ActionId m_lastNewPageKind = ActionId::NewWhitePage;
    // A member, so that its last folder outlives a single command.
    BackgroundChooser m_backgrounds;
};
