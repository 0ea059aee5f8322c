// Joining PDF documents into one, page after page (qpdf): the parallel PDF export paints runs of
// pages as documents of their own and joins them.
#pragma once

#include <string>
#include <vector>

class CSaveFile;

// Writes every page of the documents, in order, as one PDF into the file; the first document's
// information (producer, creation date) and PDF version become the joined document's. The streams
// are copied as they are compressed. Throws CRenderException when a document cannot be read.
void JoinPdfDocuments(const std::vector<std::string>& documents, CSaveFile& file);
