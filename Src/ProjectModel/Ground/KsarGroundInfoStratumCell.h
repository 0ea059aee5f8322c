// CKsarGroundInfoStratumCell: one layer surface inside a column group: the layer boundary (node)
// it passes at every column of the group, its plan shape and its stratum type. Owned by the project
// root's stratum-cell map; refers to its group and columns by key.
#pragma once

#include "Member/KsarSmartData.h"

#include "Maps.h"
#include "StoredText.h"

#include "Arrays/VectorArray.h"

class CKsarDataStd;
class CKsarGeologicColSec;
class CKsarGeologicColSecGroup;
class CKsarStratum;

class CKsarGroundInfoStratumCell : public CKsarSmartData
{
public:
  // Stratum type -1, a group key of the single byte 0xFF (matching no group), no nodes, no shape.
  CKsarGroundInfoStratumCell();
  CKsarGroundInfoStratumCell(const CKsarGroundInfoStratumCell&) = delete;
  // Base part (twins linked), root, stratum type, group key, shape and node map.
  CKsarGroundInfoStratumCell& operator=(const CKsarGroundInfoStratumCell& src);

  // 1  shape
  // 0  base record, group key, stratum type, node map
  // Loading reads into a fresh cell and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  int IsTempObj() const override { return 0; }
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // Sets the cell's node at a column (replacing an entry there); the node is a decimal text.
  void AddGeoColSecNode(const CString& strKeyColSec, const CString& strNode);
  // The node at a column; 0 (the column top) when the cell has no entry for it.
  LONG GetNode(const CString& strKeyColSec) const;
  // The point of the column (found through the root) at the cell's node there (m); the zero vector
  // when the root or the column is missing.
  CVector GetPosition(const CString& strKeyColSec) const;
  // The root's column group with the cell's group key; null without root or group.
  CKsarGeologicColSecGroup* GetGroup() const;
  // The first stratum of the root (map order) that lists this cell; null when none or without root.
  CKsarStratum* GetStratum() const;
  // The nearest column of the cell's group, in plan, whose layer just above the cell's node has the
  // stratum type; the first examined wins a tie. Null without group or when no column qualifies.
  CKsarGeologicColSec* GetGeoColSecNear(const CVector& vPos, LONG nTypeStratum) const;
  // TRUE when this cell and a cell of a neighbouring group continue one another: the two groups
  // share exactly one column (line input) or two (triangles) and the cells meet there.
  BOOL IsDuplicate(const CKsarGroundInfoStratumCell* pOther) const;

  LONG GetStratumType() const { return m_nTypeStratum; }
  void SetTypeStratum(LONG nType) { m_nTypeStratum = nType; }
  CString GetKeyDataGroup() const { return m_sKeyDataGroup; }
  void SetKeyDataGroup(const CString& strKey) { m_sKeyDataGroup = StorableText(strKey); }
  // Deep copies out of and into the cell.
  void GetVecArrShape(CVectorArray& vArr) const { vArr = m_vArrShape; }
  void SetVecArrShape(const CVectorArray& vArr) { m_vArrShape = vArr; }
  CKsarDataStd* GetDataStd() const { return m_pDataStd; }
  void SetDataStd(CKsarDataStd* pDataStd) { m_pDataStd = pDataStd; }
  const CMapStringToString& GetMapNode() const { return m_mapNode; }

private:
  LONG m_nTypeStratum = -1;
  CString m_sKeyDataGroup;
  CVectorArray m_vArrShape;
  CKsarDataStd* m_pDataStd = nullptr; // not owned, not stored
  CMapStringToString m_mapNode;       // column key -> node index as decimal text
};
