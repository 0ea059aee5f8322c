// The contour-line surface: the file prompt, the DXF read and the contour meshing.
#include "ProjectSetup/SupportContourLine.h"

#include "Command/CmdManage.h"
#include "Dialog/FileDialog.h"
#include "DxfException.h"
#include "DxfPolylines.h"
#include "DxfReader.h"
#include "Exceptions.h"
#include "Layer/MeshLayer.h"
#include "MessageBox.h"
#include "WaitCursor.h"

// Turns a drawing's polylines into point lists and hands them, with the unit distance, to a single
// mesh layer that each import empties and refills. The manager has to be set before an import,
// which passes it to the layer before reading the file.
CSupportContourLine::CSupportContourLine() : m_pLayer(std::make_unique<CMeshLayer>()) {}

// Defined here because the unique_ptr needs the complete CMeshLayer to delete it; the header only
// forward-declares it.
CSupportContourLine::~CSupportContourLine() = default;

BOOL CSupportContourLine::ImportDXF()
{
  CFileDialog dlg(TRUE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kDxfFilter);
  if (dlg.DoModal() != IDOK)
    return FALSE;
  return ImportDXF(dlg.GetPathName());
}

BOOL CSupportContourLine::ImportDXF(const CString& strPath)
{
  // Cleared before reading, so a failed read leaves no earlier surface behind; Cancel in the file
  // dialog returns sooner and keeps it.
  m_pLayer->RemoveMesh();
  m_pLayer->SetVxManage(m_pManage);
  CWaitCursor wait;
  std::vector<std::vector<CVector>> lines;
  try
  {
    for (const CDxfPolyline& line : GetDxfPolylines(ReadDxfFile(strPath)))
    {
      std::vector<CVector>& points = lines.emplace_back();
      for (const CDxfPoint& p : line.vertices)
        points.emplace_back(p.x, p.y, p.z);
      // Repeating the first point adds the closing edge: a closed square of 4 vertices becomes 5
      // points.
      if (line.bClosed)
        points.push_back(points.front());
    }
  }
  catch (const CDxfException& e)
  {
    // The reader's message names the file, the line and what is wrong there.
    AfxMessageBox(e.GetMessageText(), MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  catch (const CException& e)
  {
    CString strMessage;
    strMessage.Format("DXF 파일을 읽을 수 없습니다: %s (%s)", strPath.GetString(), e.what());
    AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  if (lines.empty())
  {
    AfxMessageBox(kNoContourMessage, MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  try
  {
    m_pLayer->CreateMeshLayerFrContours(lines, m_dUnitDist);
  }
  catch (const CException& e)
  {
    AfxMessageBox(e.what(), MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  return TRUE;
}
