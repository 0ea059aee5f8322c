// CMeshDataStd: the entry object of the terrain mesh library: the named mesh layers with the current
// one, the alignments meshes are built along, the light values of the 3-D view, the two dialogs, file
// import and export, the property grid glue and the terrain surfaces of the project.
#pragma once

#include "Arrays.h"
#include "Maps.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CLineInfoApp;
class CMeshAlignmentDlg;
class CMeshMeasureDlg;
class CMeshLayer;
class CVxLtEntityItem;
class CVxManage;
class CVxRenderWnd;
class CWnd;
class CXTPPropertyGrid;
class ILtTreePressedRow;

class CMeshDataStd
{
public:
  // Works on pManage (not owned): the layer "mesh1" (current, drawing into pManage), the lights 0.23,
  // 0.4 and 0.1, an empty alignment collection and both dialogs.
  explicit CMeshDataStd(CVxManage* pManage);
  virtual ~CMeshDataStd();
  CMeshDataStd(const CMeshDataStd&) = delete;
  CMeshDataStd& operator=(const CMeshDataStd&) = delete;

  // The layer of that name (an empty name: the current layer), or null.
  CMeshLayer* GetMeshLayer(const CString& strName) const;
  // Makes the named layer current (and the measure dialog's layer); an unknown name or null changes
  // nothing.
  void SetCurMeshLayer(const CString& strName);
  void SetCurMeshLayer(CMeshLayer* pLayer);
  const CString& GetCurMeshLayerName() const { return m_strCurMeshLayer; }
  // Layer name to owned CMeshLayer*, in order.
  const CMapStringToPtr& GetMapMeshLayer() const { return m_mapMeshLayer; }

  // File operations on the current layer and the alignments. Each one reports a failure (a file that
  // cannot be opened or read, a DWG file, a drawing without surfaces) once in an error message box and
  // returns FALSE; the layer or the alignments are then as they were.
  // The faces of a DXF drawing become the current layer's triangles, drawn under the mesh layer item.
  BOOL ImportDXF(const CString& strPath);
  // A SAP2000 text model becomes the current layer, drawn under the mesh layer item.
  BOOL ImportSAP2000(const CString& strPath);
  // The current layer as a ".msh" file.
  BOOL ExportMSH(const CString& strPath);
  // An alignment file ".lin" replaces the alignments (layers built along the old ones forget their line).
  // When the loaded lines cannot all be prepared, their message is shown with the warning icon; the
  // alignments stay as read and TRUE is returned.
  BOOL LoadLineFile(const CString& strPath);

  // The manager's stream. Loading reads everything into temporaries and takes it over only when the
  // whole stream was read (a damaged stream throws CArchiveException and leaves the manager as it was);
  // loaded layers draw into the manager's entity manager, a current layer name that no loaded layer has
  // falls back to the first layer, and the layer items are found again by their keys.
  // 0  50 reserved numbers, current name, three lights, alignments, entities, layers (key, layer)
  void Serialize(CArchive& ar);

  // Shows the modeless dialogs with their parent and render window (the measure dialog also with the
  // current layer); their windows are made on the first call and hidden, not destroyed, when closed.
  void CreateMeshAlignmentDlg(CWnd* pParent, CVxRenderWnd* pRenderWnd);
  void CreateMeshMeasureDlg(CWnd* pParent, CVxRenderWnd* pRenderWnd);
  CMeshAlignmentDlg* GetMeshAlignmentDlg() const { return m_pMeshAlignmentDlg.get(); }
  CMeshMeasureDlg* GetMeshMeasureDlg() const { return m_pMeshMeasureDlg.get(); }
  // Draws the layer's cells under the mesh layer item in place of the ones drawn before.
  void RedrawMeshLayer(CMeshLayer& layer);

  // Property grid glue (Manager/MeshDataProperty.cpp).
  void DisplayPropMeshLayer(CXTPPropertyGrid* pGrid) const;
  void DisplayPropSettingLight(CXTPPropertyGrid* pGrid) const;
  // Applies a changed item (lItem: the CXTPPropertyGridItem*) when nCode is 3 (value changed).
  void NotifyXTPPropertyGrid(CVxRenderWnd* pWnd, UINT nCode, LPARAM lItem);
  // The layer tree's check box change (lFlag 0): the pressed row's state becomes its layer's state 0.
  void NotifyLtTreeListCtrl(CVxRenderWnd* pWnd, const ILtTreePressedRow* pTree, LPARAM lFlag);

  // Empties arr, then adds every item of the entity manager that lies below a layer item named
  // "Exterior" (or "Interior"), in item-map order: the terrain surfaces.
  void GetArrMeshTopoSurfaceExterior(CPtrArray& arr) const;
  void GetArrMeshTopoSurfaceInterior(CPtrArray& arr) const;

  // The layer items under which alignment lines and mesh cells are drawn; set by the owner (not owned).
  void SetLtLineItem(CVxLtEntityItem* pItem) { m_pLtLineItem = pItem; }
  void SetLtMeshItem(CVxLtEntityItem* pItem) { m_pLtMeshItem = pItem; }
  CVxLtEntityItem* GetLtLineItem() const { return m_pLtLineItem; }
  CVxLtEntityItem* GetLtMeshItem() const { return m_pLtMeshItem; }

  CVxManage* GetVxManage() const { return m_pVxManage; }
  CLineInfoApp* GetLineInfoApp() const { return m_pLineInfoApp.get(); }
  // The light intensities as fractions 0..1.
  float GetAmbient() const { return m_fAmbient; }
  float GetDiffuse() const { return m_fDiffuse; }
  float GetSpecular() const { return m_fSpecular; }

private:
  void NotifyXTPPropertyGridOnlySelected(CVxRenderWnd* pWnd, UINT nCode, LPARAM lItem);
  static BOOL IsSelectedObjectItem(UINT nID);
  void GetArrMeshTopoSurface(CPtrArray& arr, const char* strLayerName) const;
  void DeleteLayers();
  // Shows the message of a failed operation once.
  static void ReportFailure(const CString& strText);

  CMapStringToPtr m_mapMeshLayer;
  CString m_strCurMeshLayer;
  float m_fAmbient = 0.23f;
  float m_fDiffuse = 0.4f;
  float m_fSpecular = 0.1f;
  std::unique_ptr<CMeshAlignmentDlg> m_pMeshAlignmentDlg;
  std::unique_ptr<CMeshMeasureDlg> m_pMeshMeasureDlg;
  CVxManage* m_pVxManage = nullptr;
  std::unique_ptr<CLineInfoApp> m_pLineInfoApp;
  CVxLtEntityItem* m_pLtLineItem = nullptr;
  CVxLtEntityItem* m_pLtMeshItem = nullptr;
};
