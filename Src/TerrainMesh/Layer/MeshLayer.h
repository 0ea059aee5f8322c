// CMeshLayer: one terrain surface: numbered nodes and numbered cells (triangles or quadrilaterals),
// with its files, generation, division, geometry services and display.
#pragma once

#include "Layer/MeshRecElement.h"
#include "Layer/MeshRecNode.h"

#include "Lists.h"
#include "Maps.h"
#include "String.h"
#include "Types.h"

#include "Arrays/VectorArray.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include "VxEttKind.h"

#include <functional>
#include <memory>
#include <vector>

class CArchive;
class CStdioFile;
class CLineInfo;
class CVxEntityObj;
class CVxEttFace;
class CVxEttManage;
class CVxGeoCurveArray;
class CVxLtEntityItem;
class CVxManage;
class CVxProgressBar;
class CXTPPropertyGrid;
class CXTPPropertyGridItem;

// The one message of a mesh the generator refused: what went wrong (the generator's reason) and what
// to do.
CString GetMeshFailureMessage(const CString& strReason);

// Units: the layer keeps the caller's units (metres in the model); corridor generation works in the
// alignment's millimetres and converts the finished nodes to metres.
class CMeshLayer
{
public:
  CMeshLayer();
  // Deletes every node and cell.
  virtual ~CMeshLayer();
  CMeshLayer(const CMeshLayer&) = delete;
  CMeshLayer& operator=(const CMeshLayer&) = delete;

  // ---- data (Layer/MeshLayer.cpp) ----
  void SetName(const CString& strName) { m_strName = strName; }
  const CString& GetName() const { return m_strName; }
  // The entity manager into which the layer draws (not owned).
  void SetVxManage(CVxManage* pManage) { m_pVxManage = pManage; }
  CVxManage* GetVxManage() const { return m_pVxManage; }
  // The alignment the layer was built along (not owned, not stored).
  void SetLineInfo(CLineInfo* pLine) { m_pLineInfo = pLine; }
  CLineInfo* GetLineInfo() const { return m_pLineInfo; }
  // TRUE: every cell is a triangle over nodes 1 to 3; FALSE: a quadrilateral over nodes 1 to 4.
  void SetTriangle(BOOL bTriangle) { m_bTriangle = bTriangle ? TRUE : FALSE; }
  BOOL IsTriangle() const { return m_bTriangle; }
  // Points closer than the tolerance are one node (AddNode).
  void SetTolerance(double dTol) { m_dTolerance = dTol; }
  double GetTolerance() const { return m_dTolerance; }
  double GetHalfWidth() const { return m_dHalfWidth; }
  double GetMeshSize() const { return m_dMeshSize; }

  // The maps themselves (id as MeshKey to CMeshRecNode* / CMeshRecElement*, owned by the layer), for
  // callers that walk them.
  CMapPtrToPtr* GetPtrRecNode() { return &m_mapNode; }
  CMapPtrToPtr* GetPtrRecElement() { return &m_mapElement; }
  const CMapPtrToPtr* GetPtrRecNode() const { return &m_mapNode; }
  const CMapPtrToPtr* GetPtrRecElement() const { return &m_mapElement; }
  CMeshRecNode* GetMeshRecNode(LONG nId) const;
  CMeshRecElement* GetMeshRecElement(LONG nId) const;
  // The position of a node, or null.
  CVector* GetCoodinate(LONG nId) const;
  INT_PTR GetNodeCount() const { return m_mapNode.GetCount(); }
  // The largest node id; 0 without nodes.
  LONG GetMaxNodeId() const;
  INT_PTR GetCellCount() const { return m_mapElement.GetCount(); }

  // Deletes every node and cell.
  void RemoveMesh();
  // The id of the first node (map order) closer to pt than the tolerance; otherwise a new node at pt
  // with id = the largest node id + 1.
  LONG AddNode(const CVector& pt);
  // Enters a cell the layer then owns: its id is raised by 1 while a cell holds it.
  void AddRecElement(CMeshRecElement* pCell);
  // A triangle over three points (merged with existing nodes); null on a quadrilateral layer.
  CMeshRecElement* AddCell(const CVector& p1, const CVector& p2, const CVector& p3);
  // The next triangle of a strip: null on a quadrilateral layer, with fewer than two nodes, or when pt
  // merges with an existing node; otherwise the cell over the two nodes entered last before pt
  // (the later first) and pt's node.
  CMeshRecElement* AddCell(const CVector& pt);
  // Splits every quadrilateral (n1, n2, n3, n4) into (n1, n2, n3) and a new cell (n1, n3, n4); the layer
  // becomes a triangle layer. A triangle layer is left as it is.
  void ToTriangeMeshData();
  // Triangle layers: puts every cell using the node into the map (id key to cell); nothing otherwise.
  void GetRecElementRelationNode(CMapPtrToPtr& map, LONG nNodeId) const;
  // The largest and smallest node z; 0 without nodes.
  double GetMaxElevation() const;
  double GetMinElevation() const;
  // Rebuilds every node's cell list.
  void SetRecNodeElement();

  // ---- files (Layer/MeshLayerFiles.cpp, Layer/MeshSap2000.cpp) ----
  // The layer record, the content of a ".msh" file. Loading reads into a fresh layer and takes it over
  // only when the record was read completely (otherwise the CArchiveException passes and the layer is
  // unchanged); a repeated node id keeps the later node.
  // 0  100 reserved numbers, name, reserved number, triangle flag, half width, mesh size, nodes, cells
  void Serialize(CArchive& ar);
  // Reads a ".msh" file. Throws CFileException when it cannot be opened and CArchiveException when it is
  // damaged; the layer is then unchanged.
  void ImportMSH(const CString& strPath);
  // Writes the layer record as a ".msh" file through a sibling temporary file; throws CFileException.
  void ExportMSH(const CString& strPath) const;
  // Reads the JOINT and SHELL sections of a SAP2000 text model into the layer (replacing its content).
  // Throws CFileException when the file cannot be opened; the layer is then unchanged. A joint id
  // given twice keeps the later joint; files mixing triangles and quadrilaterals give a triangle layer
  // with every quadrilateral split along its first diagonal.
  void ImportSAP2000(const CString& strPath);
  // Writes the layer as a SAP2000 text model (JOINT and SHELL sections) that ImportSAP2000 reads back.
  void ExportSAP2000(const CString& strPath) const;

  // ---- generation (Generation/MeshGeneration.cpp) ----
  // A corridor mesh along pLine (mm): nKind 0 general (mapped quadrilaterals), 1 normal (regular grid);
  // nElevation 0 ground line, 1 planned surface with cross slopes. Ends as a triangle layer in metres.
  // Generator errors, and values that give no cell, throw CException and leave the layer (mesh and
  // line) as it was.
  void CreateMeshLayerFrLine(CLineInfo* pLine, LONG nKind, double dStaStart, double dLength, double dWidth,
                             double dSize, LONG nElevation);
  // Meshes one closed plan polygon (first point not repeated) into quadrilaterals of about dSize, every
  // node at dElevation. Throws CException when the polygon cannot be meshed.
  void CreateMeshDataGeneralWithEL(const CVectorArray& arrPolygon, double dSize, double dElevation);
  // A flat triangle mesh over the rectangle dWidth × dHeight around ptCentre at dElevation, nodes raised
  // by (j mod 3) × dRipple (j counting nodes from 1). A generator error is shown in one message box
  // (GetMeshFailureMessage) and gives FALSE with the layer empty.
  BOOL MakeMeshDataAsBase(const CDPoint& ptCentre, double dElevation, double dWidth, double dHeight,
                          double dSize, double dRipple);

  // Contour meshing (Generation/MeshContours.cpp): each polyline (open; a closed one repeats its first
  // point) is sampled with its vertices and, when dUnitDist > 0, points dividing each segment into
  // equal parts no longer than dUnitDist (elevations interpolated); the points are triangulated in plan
  // (Delaunay) into this layer, replacing its content. More than kMaxContourPoints points, or points
  // that give no triangle, throw CException and leave the layer as it was.
  static constexpr int kMaxContourPoints = 200000;
  void CreateMeshLayerFrContours(const std::vector<std::vector<CVector>>& polylines, double dUnitDist);

  // ---- division and fences (Division/) ----
  // Inserts the wall lines into the triangle mesh: their end points and their crossings with cell edges
  // become nodes. pBar may be null; progress runs from nPos to nPos + 5.
  void SetDivide(const CVxGeoCurveArray& curves, CVxProgressBar* pBar, const CString& strTitle, int nPos);
  // Two triangles from the cell split at pt on edge nEdge (0: n1–n2, 1: n2–n3, 2: n3–n1).
  void AddElementByCrossSeqPoint(CMeshRecElement* pCell, int nEdge, const CVector& pt, CVxEntityObj* pEtt);
  // Three triangles from the cell split at the inner point pt.
  void AddElementByCrossInPoint(CMeshRecElement* pCell, const CVector& pt, CVxEntityObj* pEtt);
  // A new entity of pEtt's class made by pEtt's manager and copied from it (owned by the caller); null for
  // a null entity, one without manager, or one that may not be recreated.
  CVxEntityObj* CreateSameEntity(CVxEntityObj* pEtt) const;
  // Marks cells whose centre lies inside a fence polygon (CVectorArray* in arrFences), in plan.
  void SetStateInOutOnFence(const CPtrArray& arrFences, BOOL bKeepInside);

  // ---- geometry services (Geometry/MeshGeometry.cpp) ----
  static BOOL IsInLine(const CVector& pt, const CVector& a, const CVector& b, double dTol);
  static BOOL GetCrossSegnSeg(const CVector& a, const CVector& b, const CVector& c, const CVector& d,
                              CVector& ptCross, double dTol);
  // The elevation of the face entities (CVxLtEntityItem* in the list) at a plan point: the lowest
  // (nMode 0) or highest crossing; 0 with bFound 0 when no face lies over it.
  static double GetElevationAtPoint(const CPtrList& listFaces, const CDPoint& pt, int& bFound, int nMode,
                                    double dTol);
  static BOOL GetTpCrossPolygonToLine(CVector& ptCross, const CVectorArray& polygon, const CVector& a,
                                      const CVector& b, BOOL bSegment, const CVector& vNormal, int nFlag,
                                      double dTol);
  // Deletes middle points of straight corners: |sin| of the corner's angle below dTol (and repeated
  // points).
  static void RemoveTpInvalidVertex(CVectorArray& pts, double dTol);
  static BOOL ChangeTpArrayToFlat(CVectorArray& pts, double dTol);
  static BOOL GetClashArrayPolygonAndPolygon(CVectorArray& ptsOut, const CVectorArray& polyA,
                                             const CVectorArray& polyB, double dTol);

  // ---- display (Display/) ----
  // One new face entity named "MeshElement" per cell under pItem; the cell's key names its face (a
  // cell whose key is empty or already taken gets the new face's key). Nothing for a null item.
  void RenderMeshLayer(CVxLtEntityItem* pItem);
  // The same with one planar piece (CSmartEntityPiece) of the kind per cell, each also appended to
  // listCreated (CVxEntityObj*, owned by the tree) for the action that records the creation.
  void RenderMeshLayer(CVxLtEntityItem* pItem, VxEttKind kind, CPtrList& listCreated);
  // Sets the face to the cell's corner points and discards its display list.
  void RenderFaceFrMeshLayer(const CMeshRecElement* pCell, CVxEttFace* pFace) const;
  // Rebuilds the layer as triangles from the faces and solids of its entity manager (or of manage).
  void CreateMeshLayerFrRender();
  void CreateMeshLayerFrRender(CVxEttManage& manage);
  // Rebuilds the layer as triangles from the faces in the list (CVxEttFace*, pieces included).
  void CreateMeshLayerFrPieces(const CPtrList& pieces);
  // Draws the alignment under pItem in the scene's metres: "MainLine", "IPLine" and its "IPUpward Line"
  // edges (200 m below and above each intersection point).
  void RenderLine(CVxLtEntityItem* pItem);
  // Lists all nodes and cells in the grid.
  void DisplayProp(CXTPPropertyGrid* pGrid) const;
  // Adds the items 9009 to 9013 of the cell with the key under pItem.
  void AddChildItemMeshLayer(CXTPPropertyGridItem* pItem, const CString& strKey) const;
  // Applies an edited item 9009 to 9013 to the cell of the first selected entity.
  void SetPropertyGridCoordinate(CXTPPropertyGridItem* pItem);

private:
  void GetMeshLayerBoundary(CVectorArray& arrA, CVectorArray& arrB, double dStaStart, double dLength,
                            double dWidth, double dSize);
  void CreateMeshDataGeneral(const CVectorArray& arrA, const CVectorArray& arrB, double dSize);
  // The corridor of CreateMeshLayerFrLine into this (empty) layer along m_pLineInfo.
  void BuildCorridor(LONG nKind, double dStaStart, double dLength, double dWidth, double dSize, LONG nElevation);
  void CreateMeshDataNormal(double dStaStart, double dLength, double dWidth, double dSize);
  void SetRecNodeElevation(LONG nElevation);
  void SetNodeConvToM();
  void GetDivideSeqnSeq(CVectorArray& arrPoints, const CVxGeoCurveArray& curves) const;
  void SetDivideOneNode(const CVector& pt, BOOL bRemove);
  CMeshRecElement* GetMeshRecElementForNode(const CVector& pt) const;
  BOOL GetCrossPolygonToLine(CVector& ptCross, const CVectorArray* pPolygon, const CVector& a,
                             const CVector& b, const CVector& vNormal, int nFlag, double dTol) const;
  void CreateOneMeshLayerFrFace(CVxEttFace* pFace);
  // One face made by make per cell under pItem, named "MeshElement", appended to pCreated when given.
  void RenderCells(CVxLtEntityItem* pItem, const std::function<std::unique_ptr<CVxEttFace>()>& make,
                   CPtrList* pCreated);
  void ImportSAP2000Joint(CStdioFile& file);
  void ImportSAP2000Shell(CStdioFile& file);
  // A new cell over the nodes with id = number of cells + 1, entered through AddRecElement.
  CMeshRecElement* NewCell(LONG n1, LONG n2, LONG n3, LONG n4 = 0);
  // Enters a node under its id, deleting a node the id held before.
  void SetNodeAt(LONG nId, CMeshRecNode* pNode);
  // Exchanges the stored content (name through cells) with another layer.
  void SwapContent(CMeshLayer& other);

  CVxManage* m_pVxManage = nullptr;
  CString m_strName;
  LONG m_nReserved = 0;
  BOOL m_bTriangle = TRUE;
  CMapPtrToPtr m_mapNode;
  CMapPtrToPtr m_mapElement;
  double m_dTolerance = 1e-6;
  double m_dHalfWidth = 40000.0;
  double m_dMeshSize = 20000.0;
  CLineInfo* m_pLineInfo = nullptr;
};
