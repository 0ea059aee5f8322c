// The mesh manager: its layers and current layer, the file operations with their failure reports, the
// dialogs and the terrain surfaces.
#include "Manager/MeshDataStd.h"

#include "Dialogs/MeshAlignmentDlg.h"
#include "Dialogs/MeshMeasureDlg.h"
#include "Import/MeshDxfImporter.h"
#include "Layer/MeshLayer.h"
#include "Resources/TesselaResources.h"

#include "Archive.h"
#include "Exceptions.h"
#include "File.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "VxLtEntityItem.h"
#include "VxManage.h"

#include "Values/Vector.h"

CMeshDataStd::CMeshDataStd(CVxManage* pManage)
    : m_pVxManage(pManage), m_pLineInfoApp(std::make_unique<CLineInfoApp>())
{
  if (m_pVxManage)
    m_pVxManage->m_nState = 0;
  m_mapMeshLayer.InitHashTable(10);
  auto pLayer = std::make_unique<CMeshLayer>();
  pLayer->SetName("mesh1");
  pLayer->SetVxManage(pManage);
  m_mapMeshLayer.SetAt("mesh1", pLayer.release());
  m_strCurMeshLayer = "mesh1";
  RegisterTesselaResources();
  m_pMeshAlignmentDlg = std::make_unique<CMeshAlignmentDlg>(this);
  m_pMeshMeasureDlg = std::make_unique<CMeshMeasureDlg>(this);
}

CMeshDataStd::~CMeshDataStd()
{
  m_pMeshAlignmentDlg.reset();
  m_pMeshMeasureDlg.reset();
  m_pLineInfoApp.reset();
  DeleteLayers();
}

void CMeshDataStd::DeleteLayers()
{
  for (CMapStringToPtr::CPair* p = m_mapMeshLayer.PGetFirstAssoc(); p; p = m_mapMeshLayer.PGetNextAssoc(p))
    delete static_cast<CMeshLayer*>(p->value);
  m_mapMeshLayer.RemoveAll();
}

CMeshLayer* CMeshDataStd::GetMeshLayer(const CString& strName) const
{
  void* p = nullptr;
  if (!m_mapMeshLayer.Lookup(strName.IsEmpty() ? m_strCurMeshLayer : strName, p))
    return nullptr;
  return static_cast<CMeshLayer*>(p);
}

void CMeshDataStd::SetCurMeshLayer(const CString& strName)
{
  CMeshLayer* pLayer = strName.IsEmpty() ? nullptr : GetMeshLayer(strName);
  if (!pLayer)
    return;
  m_strCurMeshLayer = strName;
  if (m_pMeshMeasureDlg)
    m_pMeshMeasureDlg->SetMeshLayer(pLayer);
}

void CMeshDataStd::SetCurMeshLayer(CMeshLayer* pLayer)
{
  if (pLayer)
    SetCurMeshLayer(pLayer->GetName());
}

void CMeshDataStd::ReportFailure(const CString& strText)
{
  AfxMessageBox(strText, MB_OK | MB_ICONERROR);
}

BOOL CMeshDataStd::ImportDXF(const CString& strPath)
{
  CMeshLayer* pLayer = GetMeshLayer(CString());
  if (!pLayer)
    return FALSE;
  try
  {
    // The drawing is read into a working manager; the layer is built from its faces alone, so the
    // entities of the 3-D model are neither mixed into the mesh nor removed.
    CVxManage work(1, 1);
    CMeshDxfImporter importer;
    work.SetDrawingImporter(&importer);
    work.InitStartForNewOtherVxManage(m_pVxManage);
    const BOOL any = work.ImportDwg(strPath, 0);
    work.Move(CVector());
    work.InitEndForNewOtherVxManage();
    if (!any)
    {
      CString text;
      text.Format("DXF 파일에 가져올 면(3DFACE, 메시, 닫힌 폴리선)이 없습니다: %s", strPath);
      ReportFailure(text);
      return FALSE;
    }
    pLayer->CreateMeshLayerFrRender(work);
  }
  catch (const CException& e)
  {
    ReportFailure(e.GetMessageText());
    return FALSE;
  }
  RedrawMeshLayer(*pLayer);
  return TRUE;
}

void CMeshDataStd::RedrawMeshLayer(CMeshLayer& layer)
{
  // Only the cells drawn before are replaced; the rest of the 3-D model stays.
  if (!m_pLtMeshItem)
    return;
  m_pLtMeshItem->DeleteChild();
  layer.RenderMeshLayer(m_pLtMeshItem);
}

BOOL CMeshDataStd::ImportSAP2000(const CString& strPath)
{
  CMeshLayer* pLayer = GetMeshLayer(CString());
  if (!pLayer)
    return FALSE;
  try
  {
    pLayer->ImportSAP2000(strPath);
  }
  catch (const CException& e)
  {
    ReportFailure(e.GetMessageText());
    return FALSE;
  }
  RedrawMeshLayer(*pLayer);
  return TRUE;
}

BOOL CMeshDataStd::ExportMSH(const CString& strPath)
{
  const CMeshLayer* pLayer = GetMeshLayer(CString());
  if (!pLayer)
    return FALSE;
  try
  {
    pLayer->ExportMSH(strPath);
  }
  catch (const CException& e)
  {
    ReportFailure(e.GetMessageText());
    return FALSE;
  }
  return TRUE;
}

BOOL CMeshDataStd::LoadLineFile(const CString& strPath)
{
  auto loaded = std::make_unique<CLineInfoApp>();
  try
  {
    CFile file(strPath, CFile::modeRead | CFile::typeBinary);
    CArchive ar(&file, CArchive::load, 4096);
    loaded->Serialize(ar);
    ar.Close();
  }
  catch (const CException& e)
  {
    ReportFailure(e.GetMessageText());
    return FALSE;
  }
  // Layers built along the old lines must not keep pointers into them.
  for (CMapStringToPtr::CPair* p = m_mapMeshLayer.PGetFirstAssoc(); p; p = m_mapMeshLayer.PGetNextAssoc(p))
  {
    auto* pLayer = static_cast<CMeshLayer*>(p->value);
    if (m_pLineInfoApp->IsOwnLine(pLayer->GetLineInfo()))
      pLayer->SetLineInfo(nullptr);
  }
  m_pLineInfoApp = std::move(loaded);
  CString message;
  if (!m_pLineInfoApp->SetDataIp(message))
    AfxMessageBox(message, MB_OK | MB_ICONWARNING);
  return TRUE;
}

void CMeshDataStd::CreateMeshAlignmentDlg(CWnd* pParent, CVxRenderWnd* pRenderWnd)
{
  m_pMeshAlignmentDlg->SetParentWnd(pParent);
  m_pMeshAlignmentDlg->SetRenderWnd(pRenderWnd);
  if (!m_pMeshAlignmentDlg->GetSafeHwnd())
    m_pMeshAlignmentDlg->Create(IDD_MESH_ALIGNMENT_DLG, pParent);
  m_pMeshAlignmentDlg->ShowWindow(SW_SHOW);
}

void CMeshDataStd::CreateMeshMeasureDlg(CWnd* pParent, CVxRenderWnd* pRenderWnd)
{
  m_pMeshMeasureDlg->SetParentWnd(pParent);
  m_pMeshMeasureDlg->SetRenderWnd(pRenderWnd);
  m_pMeshMeasureDlg->SetMeshLayer(GetMeshLayer(CString()));
  if (!m_pMeshMeasureDlg->GetSafeHwnd())
    m_pMeshMeasureDlg->Create(IDD_MESH_MEASURE_DLG, pParent);
  m_pMeshMeasureDlg->ShowWindow(SW_SHOW);
}

void CMeshDataStd::GetArrMeshTopoSurface(CPtrArray& arr, const char* strLayerName) const
{
  arr.RemoveAll();
  if (!m_pVxManage)
    return;
  const CMapStringToPtr& items = m_pVxManage->GetMapItem();
  for (const CMapStringToPtr::CPair* p = items.PGetFirstAssoc(); p; p = items.PGetNextAssoc(p))
  {
    auto* pItem = static_cast<CVxLtEntityItem*>(p->value);
    for (const CVxLtEntityItem* a = pItem->GetParentItem(); a; a = a->GetParentItem())
      if (a->GetLtName() == strLayerName)
      {
        arr.Add(pItem);
        break;
      }
  }
}

void CMeshDataStd::GetArrMeshTopoSurfaceExterior(CPtrArray& arr) const
{
  GetArrMeshTopoSurface(arr, "Exterior");
}

void CMeshDataStd::GetArrMeshTopoSurfaceInterior(CPtrArray& arr) const
{
  GetArrMeshTopoSurface(arr, "Interior");
}
