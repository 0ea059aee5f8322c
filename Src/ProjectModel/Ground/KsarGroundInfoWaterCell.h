// CKsarGroundInfoWaterCell: one ground-water surface inside a column group: a point per column and
// a plan shape. Owned by the project root's water-cell map; refers to its group by key.
#pragma once

#include "Member/KsarSmartData.h"

#include "Maps.h"
#include "StoredText.h"

#include "Arrays/VectorArray.h"

class CKsarDataStd;
class CKsarGeologicColSecGroup;

class CKsarGroundInfoWaterCell : public CKsarSmartData
{
public:
  // A group key of the single byte 0xFF (matching no group), no points, no shape.
  CKsarGroundInfoWaterCell();
  CKsarGroundInfoWaterCell(const CKsarGroundInfoWaterCell&) = delete;
  // Deletes the points.
  ~CKsarGroundInfoWaterCell() override;
  // Base part (twins linked), root, group key, shape and a copy of every point.
  CKsarGroundInfoWaterCell& operator=(const CKsarGroundInfoWaterCell& src);

  // 1  shape
  // 0  base record, group key, points (count, then column key and x, y, z)
  // Loading reads into a fresh cell and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  int IsTempObj() const override { return 0; }
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // Stores a copy of the water-surface point at a column (m), replacing the one stored.
  void AddGeoColSecPosition(const CString& strKeyColSec, const CVector& vPos);
  // The stored point at a column; the zero vector when the cell has none there.
  CVector GetPosition(const CString& strKeyColSec) const;
  // The root's column group with the cell's group key; null without root or group.
  CKsarGeologicColSecGroup* GetGroup() const;

  CString GetKeyDataGroup() const { return m_sKeyDataGroup; }
  void SetKeyDataGroup(const CString& strKey) { m_sKeyDataGroup = StorableText(strKey); }
  void GetVecArrShape(CVectorArray& vArr) const { vArr = m_vArrShape; }
  void SetVecArrShape(const CVectorArray& vArr) { m_vArrShape = vArr; }
  CKsarDataStd* GetDataStd() const { return m_pDataStd; }
  void SetDataStd(CKsarDataStd* pDataStd) { m_pDataStd = pDataStd; }
  INT_PTR GetPositionCount() const { return m_mapPosition.GetCount(); }

private:
  CString m_sKeyDataGroup;
  CVectorArray m_vArrShape;
  CKsarDataStd* m_pDataStd = nullptr; // not owned, not stored
  CMapStringToPtr m_mapPosition;      // column key -> CVector*, owned

  void DeletePositions();
};
