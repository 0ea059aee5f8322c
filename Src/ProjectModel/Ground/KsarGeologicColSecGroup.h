// CKsarGeologicColSecGroup: one cell of the network that joins the geological columns in plan (two
// columns in line-input mode, else a triangle of three): the keys of its columns, stratum cells and
// water cells, and its plan shape. Owned by the project root's group map; owns none of the objects
// it names, which it finds through the root by key. Older files kept columns and cells inside the
// group; the root's relinking after a load turns them into keys and moves them into its own maps.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays.h"
#include "Lists.h"
#include "Maps.h"

#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"

class CKsarDataStd;
class CKsarGeologicColSec;
class CKsarGroundInfoStratumCell;
class CKsarGroundInfoWaterCell;

// Column key -> plan distance (m).
using CMapStringToDouble = CMap<CString, const CString&, double, double>;

class CKsarGeologicColSecGroup : public CKsarSmartData
{
public:
  CKsarGeologicColSecGroup();
  CKsarGeologicColSecGroup(const CKsarGeologicColSecGroup&) = delete;
  // Deletes the objects still held in the older in-group maps.
  ~CKsarGeologicColSecGroup() override;
  // Base part (twins linked), root, shape and the three key lists; not the older maps.
  CKsarGeologicColSecGroup& operator=(const CKsarGeologicColSecGroup& src);

  // 2  the three key lists
  // 1  shape
  // 0  base record, an empty text, the in-group column, stratum-cell and water-cell maps
  // Loading reads into a fresh group and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  int IsTempObj() const override { return 0; }
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // ---- keys and lookups ----------------------------------------------------------------------
  // Appends the column key; a key already listed is listed again (the input page adds each once).
  void AddGeoColSecKey(const CString& strKey);
  // Append the cell key unless it is listed.
  void AddStratumCellKey(const CString& strKey);
  void AddWaterCellKey(const CString& strKey);
  // The root's object under a listed key; null when unlisted, absent or without root.
  CKsarGeologicColSec* GetGeoColSec(const CString& strKey) const;
  CKsarGroundInfoStratumCell* GetStratumCell(const CString& strKey) const;
  CKsarGroundInfoWaterCell* GetGroundWaterCell(const CString& strKey) const;
  // The number of listed keys that resolve through the root.
  LONG GetGeoColSecCount() const;
  LONG GetStratumCellCount() const;
  LONG GetGroundWaterCellCount() const;
  // Empties the array, then the column keys in list order.
  void GetArrKeyGeoColSec(CStringArray& arrKey) const;
  // The first listed column key; empty for an empty list.
  CString GetGeoColSecFirstKey() const;
  // TRUE when every resolvable column of this group is also a column of the other (an empty list too).
  BOOL IsSameGeoColSecs(const CKsarGeologicColSecGroup* pOther) const;
  // The keys of the columns in the older in-group map, most layers first (equal counts keep map
  // order); empty once the keys are in use.
  void GetArrKeyGeoColSecByBoringCount(CStringArray& arrKey) const;
  const CStringList& GetListKeyGeoColSec() const { return m_listKeyGeoColSec; }
  const CStringList& GetListKeyStratumCell() const { return m_listKeyStratumCell; }
  const CStringList& GetListKeyWaterCell() const { return m_listKeyWaterCell; }
  // The number of objects still held in the older in-group maps (0 once relinked).
  INT_PTR GetLegacyCount() const
  {
    return m_mapGeoColSec.GetCount() + m_mapStratumCell.GetCount() + m_mapWaterCell.GetCount();
  }

  // ---- shape, root and copies ------------------------------------------------------------------
  void SetVecArrShape(const CVectorArray& vArr) { m_vArrShape = vArr; }
  void GetVecArrShape(CVectorArray& vArr) const { vArr = m_vArrShape; }
  CKsarDataStd* GetDataStd() const { return m_pDataStd; }
  void SetDataStd(CKsarDataStd* pDataStd) { m_pDataStd = pDataStd; }
  // Empties the target and appends copies of the source's texts in order.
  static void CopyStringList(CStringList& target, const CStringList& source);

  // ---- geometry (Ground/KsarGeologicColSecGroupShape.cpp) ---------------------------------------
  // The default plan shape (m) of the group (empty key) or of one of its cells (the cell's points at
  // the columns): the polygon through the columns in list order, or in line-input mode the band of
  // the root's stratum width around the two columns.
  void GetDefaultShapeArray(CVectorArray& vArrShape, const CString& strKey) const;
  // Empties the map, then the plan distance from the point to every resolvable column top (m).
  void GetDistFrPosition(CMapStringToDouble& mapDist, const CVector& vPos) const;

  // ---- services (Ground/Services/GeologicGroupServices.cpp) -------------------------------------
  // The first resolvable column (list order) that has vPos as a node or on its vertical; null if none.
  CKsarGeologicColSec* GetGeoColSecByPos(const CVector& vPos) const;
  // The first other group of the root (map order) of two columns that holds the column; null if none.
  CKsarGeologicColSecGroup* GetOverlapGroup(const CString& strKeyColSec) const;
  // TRUE when some resolvable column of the group has an overlap group.
  BOOL IsOverlapGroup() const;
  // Whether the vertical through vPos meets the shape of the group (empty key), of its stratum cell or
  // of its water cell named by the key; vOut receives the crossing (the surface elevation there) and
  // is left alone otherwise. FALSE for a key that names no cell of the group.
  BOOL IsInside(CVector& vOut, const CVector& vPos, const CString& strKey) const;
  // The group's stratum-cell keys from the highest surface to the lowest, measured on the vertical
  // through the centre of the group's shape; a cell the vertical misses counts at the mean height of
  // its own shape. Equal heights keep list order.
  void GetSortedStratumCellKeyArray(CStringArray& arrKey) const;
  // Fills layer nIndex of the target and its four per-layer values by weighting the group's columns
  // by plan distance from vPos, each column giving its first layer of the stratum type (0 for every
  // value without one). The N value is truncated toward zero.
  void SetBoringDataAccordingDist(CKsarGeologicColSec* pTarget, const CVector& vPos, LONG nIndex,
                                  LONG nTypeStratum) const;
  // Distance-weighted value: two columns interpolate linearly (the nearer weighs more), three take
  // weights (S - d_k) / 2S with S the summed distances; any other count gives 0. When every distance
  // is 0 the first value is returned.
  static double GetValueAccordingDist(const CDoubleArray& dArrDist, const CDoubleArray& dArrValue);
  // Sum of (S - d_k) v_k / S over three pairs (a missing third pair passed as zeros); the first value
  // when S is 0.
  static double GetValueAccordingDist(double v0, double v1, double v2, double d0, double d1, double d2);

  // ---- relinking after a load, called by the root in this order --------------------------------
  // With an empty column list: the keys of the in-group column map; its columns move into the root's
  // map (an entry the root holds under the key wins).
  void AddGeoColSecKeyAfterSerialize();
  // With an empty cell list: every in-group cell moves into the root's map, gets the root and its
  // default shape, and its key is listed.
  void AddStratumCellAfterSerialize();
  void AddWaterCellAfterSerialize();
  // With an empty shape: the group's default shape.
  void SetArrShapeAfterSerialize();

private:
  CMapStringToPtr m_mapGeoColSec;   // older files: CKsarGeologicColSec*, owned until moved to the root
  CMapStringToPtr m_mapStratumCell; // older files: CKsarGroundInfoStratumCell*, owned likewise
  CMapStringToPtr m_mapWaterCell;   // older files: CKsarGroundInfoWaterCell*, owned likewise
  CStringList m_listKeyGeoColSec;   // in build order; the head is the first column
  CStringList m_listKeyStratumCell;
  CStringList m_listKeyWaterCell;
  CKsarDataStd* m_pDataStd = nullptr; // not owned, not stored
  CVectorArray m_vArrShape;

  void DeleteLegacyMaps();
  // The unit plan-and-height direction from the first to the last column (bReverse: the other way);
  // the zero vector unless the group has two columns.
  CVector GetDirection(BOOL bReverse) const;
  // The band directions at the first and second column in line-input mode; written only for a group
  // of two columns with a direction.
  void GetDirectionAtLineMode(CVector& vDirFirst, CVector& vDirSecond) const;
};
