#pragma once

#include <memory>

class PageScene;
class QString;
class RecordReader;
class RecordWriter;

/// Writes a page's background, objects, teaching tools and operation log.
void writePage(RecordWriter& out, PageScene& page);

/// The same with an empty log, as the classroom gets it.
void saveForTransfer(RecordWriter& out, PageScene& page);

/// Null when the record is damaged; the stream has then failed.
std::unique_ptr<PageScene> readPage(RecordReader& in);

/// Writes each visible stroke as a picture file into the folder. False if one could not be written.
bool saveStrokeImages(const PageScene& page, const QString& folder);
