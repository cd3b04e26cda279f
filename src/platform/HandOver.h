#pragma once

#include "platform/PrivateFolder.h"

/// What Tabulo and Paginor agree on. Tabulo fills the folder with pictures of strokes and posts
/// InsertAnnotations with kInsertRequest and a handle; Paginor answers on that handle with
/// kInsertReply and whether a document took them.
namespace platform::handover {

constexpr auto kPaginorTitle = "Paginor";
constexpr qint64 kInsertRequest = 102;
constexpr qint64 kInsertReply = 103;

/// Empty when there is no private folder.
inline QString folder()
{
    const QString parent = privateTempFolder();
    return parent.isEmpty() ? parent : parent + "/png";
}

} // namespace platform::handover
