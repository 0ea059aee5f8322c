// CPngPageSink: one picture per sheet, the sheet frame at the sheet scale.
#include "PngPageSink.h"

#include "CanvasRender.h"

// Renders each page of an export to a numbered PNG file and keeps the list of paths written since
// the last Begin.
CPngPageSink::CPngPageSink(const CString& folder, const CString& prefix, const CRenderOptions& options)
    : m_strFolder(folder), m_strPrefix(prefix), m_options(options)
{
  if (!m_strFolder.IsEmpty() && m_strFolder.Right(1) != "/")
    m_strFolder += "/";
}

void CPngPageSink::Begin(const CPageSetInfo&)
{
  m_files.clear();
}

void CPngPageSink::Page(const CString&, LONG sequence, const CString&, const CSkedraBase& canvas,
                        double paperWidthMm, double paperHeightMm, double sheetScale)
{
  CRenderOptions options = m_options;
  options.dUnitsPerMm = sheetScale > 0.0 ? sheetScale : 1.0;
  if (paperWidthMm > 0.0 && paperHeightMm > 0.0 && sheetScale > 0.0)
  {
    // The view is the whole sheet in drawing units: 420 x 297 mm at scale 50 gives 21000 x 14850.
    options.bHasView = true;
    options.view = CDRect(0.0, 0.0, paperWidthMm * sheetScale, paperHeightMm * sheetScale);
  }
  CString path;
  path.Format("%s%s%03d.png", m_strFolder.GetString(), m_strPrefix.GetString(), sequence);
  RenderPngFile(canvas, path, options);
  // Listed only after the render returned, so a page that throws is not in the list.
  m_files.push_back(path);
}
