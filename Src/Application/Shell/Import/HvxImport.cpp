// The ground exchange import.
#include "Import/HvxImport.h"

#include "Document/DocAppBase.h"
#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"
#include "Import/HalvernExg.h"

#include "Root/KsarDataStd.h"
#include "Ground/KsarGeologicColSec.h"
#include "Site/KsarObj.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Framework/Commands/GroundEntities.h"
#include "Layer/MeshLayer.h"

#include "File.h"
#include "FileDialogService.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "VxRenderWnd.h"
#include "Window/Messages.h"

#include <algorithm>
#include <cmath>

namespace
{
// Turns one HVX exchange file into the content of a new project. RunHvxImport asks for the path
// and opens the project, ImportHvx reads the file into a local CHalvernExg, and ApplyHvx moves
// that staged content into the data root and the drawing objects. Reading ends before the first
// change to the document, so a failed file cannot leave half a project behind. ApplyHvx draws the
// outlines before it deals with the grounds, because a flat ground mesh takes its size from the
// boundary rectangle.
constexpr UINT kFirstPage = 12001;
constexpr UINT kLastPage = 12010;
constexpr UINT kShowInputPane = 1202;
constexpr const char* kFlatMeshName = "기본지반면";

// The project texts in the reader's order go to these texts of the root.
constexpr int kProjectTextOf[CHalvernExg::kTexts] = {3, 0, 1, 2, 4};

void ApplySites(CKsarDataStd& root, COrbentStd& orbent, const CHalvernExg& exg, const CString& strFileName)
{
  // Each outline gets its own site and its own polyline; equal outlines are not merged, and a file
  // without outlines adds no site.
  for (const CVectorArray& outline : exg.m_outlines)
  {
    CKsarObj* pSite = root.AddTempObj();
    root.InitTmpObj();
    pSite->CreateLtObj(orbent.GetCmdManage()->GetRootItem());
    orbent.MakePolyLine(outline, nullptr, strFileName, 1);
  }
}

void ApplyBorings(CKsarDataStd& root, COrbentStd& orbent, const CHalvernExg& exg)
{
  for (const CBoringDataEx& boring : exg.m_borings)
  {
    CKsarGeologicColSec* pColumn = root.AddGeoColSec();
    pColumn->MakeBoring(static_cast<LONG>(boring.GetBoringSize()));
    *pColumn->GetBoringDataEx() = boring;
    // The drawing object is made from the column's key, so the column must already be in the root,
    // and it comes last so that the boring is filled in by then.
    CreateGeoColSecObject(orbent, root, pColumn->GetKey());
  }
}

// The ground's surface, else a flat mesh over the sized rectangle handed to its page; nothing
// without a rectangle. FALSE when the flat mesh was refused (its message shown).
bool ApplyGround(CKsarDoc& doc, const CHvxSurface& surface, double dElevation, BOOL bNatural,
                 const CDRect* pRect)
{
  // The points alone decide between a surface and a flat mesh; the triangles are passed on as
  // read.
  if (surface.points.GetSize() > 0)
  {
    doc.m_pOrbentStd->MakeSurface(surface.points, surface.triangles,
                                  bNatural ? kOrbentSurfaceNatural : kOrbentSurfaceExcavation);
    return true;
  }
  // A missing rectangle is not a refusal, so the result stays true.
  if (!pRect)
    return true;
  // The mesh is a square around the rectangle's centre. A rectangle of 40 by 24 gives a side of
  // 1.25 * 40 = 50 and a spacing of 0.2 * 50 = 10. The absolute values make the result independent
  // of which edge has the larger coordinate.
  const double dSize = kHvxFlatMeshScale *
                       std::max(std::fabs(pRect->right - pRect->left), std::fabs(pRect->bottom - pRect->top));
  CMeshLayer layer;
  if (!layer.MakeMeshDataAsBase(pRect->GetCenter(), dElevation, dSize, dSize, kHvxFlatMeshSpacing * dSize,
                                0.0))
    return false;
  doc.GetInputLink().ApplyMeshData(bNatural, kFlatMeshName, &layer);
  return true;
}
} // namespace

void ApplyHvx(CKsarDoc& doc, const CHalvernExg& exg, const CString& strFileName)
{
  CKsarDataStd* pRoot = doc.m_pDataStd;
  COrbentStd* pOrbent = doc.m_pOrbentStd;
  // Tested before the modified flag is set, so a document lacking either object stays unchanged.
  if (!pRoot || !pOrbent)
    return;
  doc.SetModifiedFlag();
  // The reader's text 0 goes to project text 3, text 1 to 0, text 2 to 1 and text 3 to 2, while
  // text 4 keeps its place.
  for (int i = 0; i < CHalvernExg::kTexts; ++i)
    pRoot->m_strProject[kProjectTextOf[i]] = exg.m_strText[i];
  ApplySites(*pRoot, *pOrbent, exg, strFileName);
  if (exg.m_alignment.GetLinesu() > 0)
  {
    // The root is given a heap copy because exg is const and belongs to the caller, which drops it
    // after the import.
    auto* pAlignment = new CLineInfoApp(exg.m_alignment);
    CString strMessage;
    pAlignment->SetDataIp(strMessage);
    pRoot->AddTalvane(pAlignment);
    doc.GetInputLink().MakeLineObject(pAlignment, strFileName);
  }
  ApplyBorings(*pRoot, *pOrbent, exg);

  CDRect rect;
  // The boundary is asked for only when at least one ground has no points.
  const BOOL bNeedsRect = exg.m_natural.points.GetSize() == 0 || exg.m_excavation.points.GetSize() == 0;
  const BOOL bRect = bNeedsRect && pOrbent->GetRectBoundary(rect);
  // Without outlines a flat mesh would have no size: none is made, and the user is told.
  if (bNeedsRect && !bRect)
    SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, CString(kHvxNoFlatMeshText));
  // The second flat mesh over the same rectangle would be refused for the same reason: one message.
  const bool bFlatMade = ApplyGround(doc, exg.m_natural, exg.m_dElevNatural, TRUE, bRect ? &rect : nullptr);
  // A natural ground with its own surface returns true above, so the excavation ground still gets
  // the rectangle.
  ApplyGround(doc, exg.m_excavation, exg.m_dElevExcavation, FALSE, bRect && bFlatMade ? &rect : nullptr);
  if (CVxRenderWnd* pWnd = pOrbent->GetViewRenderWnd())
    pWnd->InvalidateAllWnd();
}

BOOL ImportHvx(CKsarDoc& doc, const CString& strPath, const CString& strFileName)
{
  CHalvernExg exg;
  if (!exg.LoadFile(strPath))
  {
    CString strMessage;
    strMessage.Format("HVX 파일을 읽을 수 없습니다: %s (%s)", strFileName.GetString(),
                      exg.GetError().GetString());
    AfxMessageBox(strMessage, MB_OK | MB_ICONERROR);
    return FALSE;
  }
  ApplyHvx(doc, exg, strFileName);
  return TRUE;
}

void RunHvxImport(CDocAppBase& app)
{
  CFileDialogRequest request;
  request.kind = FileDialogKind::Open;
  request.strTitle = "Import HVX File";
  request.filters = {CFileDialogFilter{"hvx file (.hvx)", {"*.hvx"}}};
  request.strDefaultExt = "hvx";
  request.bHideReadOnly = TRUE;
  request.bFileMustExist = TRUE;
  CFileDialogResult result;
  if (!GetFileDialogService().ShowFileDialog(request, result) || result.paths.empty())
    return;
  // A new project first; a cancelled save prompt keeps the current one untouched.
  CKsarDoc* pDoc = app.OpenDocumentFile(nullptr);
  if (!pDoc)
    return;
  const CString strPath = result.paths.front();
  // After a failed read the new project stays open and empty, and the input pages are not
  // switched.
  if (!ImportHvx(*pDoc, strPath, GetPathFileName(strPath)))
    return;
  CInputStdLink& input = pDoc->GetInputLink();
  input.SetUseFlagRange(kFirstPage, kLastPage);
  SendMessage(GetMainWindow(), WM_KSAR_SELECT_INPUT_TREE, static_cast<WPARAM>(-1));
  input.SetCurrentInputMenuID(kFirstPage);
  SendMessage(GetMainWindow(), WM_COMMAND, kShowInputPane);
}
