// The export of the 3-D model as a drawing.
#include "Export/Model3DExport.h"

#include "Command/CmdManage.h"
#include "Document/KsarDoc.h"
#include "Command/OrbentStd.h"
#include "Dxf3DWrite.h"
#include "Exceptions.h"
#include "Export/VxExportGeometry.h"
#include "FileDialog/FileDialogNewEx.h"
#include "MessageBox.h"
#include "Model/ColourPalette.h"

#include <algorithm>
#include <cmath>

namespace
{

// One row ties a menu command to its save dialog and its export. bSelectedOnly goes into the
// manager's m_bExport and nFormat to ExportModel3D, so a new command needs only a new row here.
struct CExportRow
{
  UINT nId;
  const char* pszTitle;
  const char* pszExt;
  const char* pszFileName;
  const char* pszFilter;
  BOOL bSelectedOnly;
  int nFormat;
};

// The filters' patterns carry the wildcard, so that they match the files they name.
// clang-format off
constexpr CExportRow kRows[] = {
    {50348, "Export DWG - Selected Objects", "dwg", "*.dwg", "AutoCAD DWG files(*.dwg)|*.dwg||", TRUE,  kExportFormatDwg},
    {50323, "Export DWG",                    "dwg", "*.dwg", "AutoCAD DWG files(*.dwg)|*.dwg||", FALSE, kExportFormatDwg},
    {50007, "Export DXF",                    "dxf", "*.dxf", "AutoCAD DXF files(*.dxf)|*.dxf||", FALSE, kExportFormatDxf},
    {50326, "Export DXF binary",             "dxf", "*.dxf", "AutoCAD DXF files(*.dxf)|*.dxf||", FALSE, kExportFormatDxfBinary},
};
// clang-format on

const CExportRow* FindRow(UINT nId)
{
  const auto it =
      std::find_if(std::begin(kRows), std::end(kRows), [nId](const CExportRow& r) { return r.nId == nId; });
  return it == std::end(kRows) ? nullptr : &*it;
}

CDxfPoint ToDxf(const CVector& v)
{
  return CDxfPoint{v.x, v.y, v.z};
}

int Channel(double d)
{
  // Clamping comes first, so a component outside 0 to 1 cannot spill into a neighbouring byte when
  // the channels are packed: 0.5 gives 127.5 and rounds to 128, while 1.2 gives 255.
  return static_cast<int>(std::lround(std::clamp(d, 0.0, 1.0) * 255.0));
}

// The path with the extension ".dxf" in place of the one it has.
CString WithDxfExtension(const CString& strPath)
{
  const int nSlash = std::max(strPath.ReverseFind('/'), strPath.ReverseFind('\\'));
  const int nDot = strPath.ReverseFind('.');
  // A dot counts as an extension only after the last separator: "a/model.dwg" becomes
  // "a/model.dxf", but "a.b/model" becomes "a.b/model.dxf". With neither dot nor separator both
  // positions are -1, and the name is kept whole.
  return (nDot > nSlash ? strPath.Left(nDot) : strPath) + ".dxf";
}

} // namespace

CDxf3DScene MakeExportScene(const CCmdManage& manage, BOOL bSelectedOnly)
{
  CDxf3DScene scene;
  for (const CVxExportEntity& e : CollectExportGeometry(manage, bSelectedOnly))
  {
    CDxf3DEntity out;
    out.strLayer = e.strLayerPath;
    const int r = Channel(e.data.m_vColor.x), g = Channel(e.data.m_vColor.y), b = Channel(e.data.m_vColor.z);
    // Red goes into the high byte here, so 255, 128, 0 packs to 0xFF8000. RGB() puts red into the
    // low byte, so the two values are not interchangeable.
    out.nTrueColour = static_cast<unsigned>((r << 16) | (g << 8) | b);
    out.nColourIndex = GetNearestCadColour(RGB(r, g, b));
    for (const CVxRenderTriangle& t : e.data.m_triangles)
      out.triangles.push_back({ToDxf(t.a), ToDxf(t.b), ToDxf(t.c)});
    for (const std::vector<CVector>& strip : e.data.m_strips)
    {
      std::vector<CDxfPoint> pts;
      for (const CVector& p : strip)
        pts.push_back(ToDxf(p));
      out.strips.push_back(std::move(pts));
    }
    // A single line travels as a strip of two points, so the scene needs no separate list for
    // lines.
    for (const CVxRenderLine& line : e.data.m_lines)
      out.strips.push_back({ToDxf(line.a), ToDxf(line.b)});
    scene.entities.push_back(std::move(out));
  }
  return scene;
}

BOOL ExportModel3D(CCmdManage& manage, const CString& strPath, int nFormat)
{
  CString strTarget = strPath;
  CDxf3DOptions options;
  if (nFormat == kExportFormatDwg)
  {
    // The question comes before the scene is built, so any answer but Yes leaves without touching
    // the disk.
    if (AfxMessageBox("DWG 형식은 지원하지 않습니다. DXF 형식으로 저장하시겠습니까?",
                      MB_ICONQUESTION | MB_YESNO) != IDYES)
      return FALSE;
    strTarget = WithDxfExtension(strPath);
  }
  // A DWG request that was answered with Yes is not the binary format, so it continues as text
  // DXF.
  options.bBinary = nFormat == kExportFormatDxfBinary;
  try
  {
    // The selection switch is read from the manager, not passed in, so a caller must set m_bExport
    // before calling.
    Dxf3DWrite(MakeExportScene(manage, manage.m_bExport), strTarget, options);
  }
  catch (const CException& e)
  {
    CString strText;
    strText.Format("DXF 파일을 쓰지 못했습니다: %s", e.GetMessageText().GetString());
    AfxMessageBox(strText, MB_ICONERROR);
    return FALSE;
  }
  return TRUE;
}

BOOL IsModel3DExportCommand(UINT nId)
{
  return FindRow(nId) != nullptr;
}

BOOL RunModel3DExportCommand(CKsarDoc* pDoc, UINT nId)
{
  const CExportRow* pRow = FindRow(nId);
  if (!pRow)
    return FALSE;
  CFileDialogNewEx dlg(pRow->pszTitle, FALSE, FALSE, FALSE, pRow->pszExt, pRow->pszFileName,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, pRow->pszFilter);
  // A cancelled dialog or a missing model still returns TRUE, because the result tells whether nId
  // is an export command, not whether a file was written.
  if (dlg.DoModal() != IDOK || !pDoc || !pDoc->m_pOrbentStd)
    return TRUE;
  CCmdManage& manage = *pDoc->m_pOrbentStd->GetCmdManage();
  manage.m_bExport = pRow->bSelectedOnly;
  ExportModel3D(manage, dlg.GetPathName(), pRow->nFormat);
  return TRUE;
}
