// CRecordingPageSink: copies what an export hands over, for tests.
#include "PageSink.h"

// Provides the default routes into a sink and a sink that records what arrives. TakePage goes to
// Page for a negative place and otherwise to PageAt, whose default drops the place and calls Page,
// so a sink that implements Page alone receives pages from all three. The recorder does not clear
// its pages in Begin, so several exports add up.
void CRecordingPageSink::Begin(const CPageSetInfo& setInfo)
{
  m_setInfo = setInfo;
  ++m_nBegins;
}

void IPageSink::PageAt(int, const CString& pageKey, LONG sequence, const CString& title,
                       const CSkedraBase& canvas, double paperWidthMm, double paperHeightMm,
                       double sheetScale)
{
  Page(pageKey, sequence, title, canvas, paperWidthMm, paperHeightMm, sheetScale);
}

void IPageSink::TakePage(int place, const CString& pageKey, LONG sequence, const CString& title,
                         CSkedra&& canvas, double paperWidthMm, double paperHeightMm, double sheetScale)
{
  if (place < 0)
    Page(pageKey, sequence, title, canvas, paperWidthMm, paperHeightMm, sheetScale);
  else
    PageAt(place, pageKey, sequence, title, canvas, paperWidthMm, paperHeightMm, sheetScale);
}

void CRecordingPageSink::Page(const CString& pageKey, LONG sequence, const CString& title,
                              const CSkedraBase& canvas, double paperWidthMm, double paperHeightMm,
                              double sheetScale)
{
  CPageRecord record;
  record.strKey = pageKey;
  record.nSequence = sequence;
  record.strTitle = title;
  // The source is known only as the base class, so just that part of the record's canvas is
  // assigned.
  static_cast<CSkedraBase&>(record.canvas) = canvas;
  record.dPaperWidthMm = paperWidthMm;
  record.dPaperHeightMm = paperHeightMm;
  record.dSheetScale = sheetScale;
  m_pages.push_back(std::move(record));
}
