// CKsarStratum: a named stratum: the keys of the stratum cells (over several column groups) that
// form one soil layer, with its stratum type and level index. Owned by the project root's stratum
// map; older files kept the cells inside the stratum, which the root moves into its own map.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays.h"
#include "Lists.h"
#include "Maps.h"
#include "StoredText.h"

class CKsarDataStd;
class CKsarGroundInfoStratumCell;

class CKsarStratum : public CKsarSmartData
{
public:
  // Stratum type -1, level index -1, empty name, no cells.
  CKsarStratum();
  CKsarStratum(const CKsarStratum&) = delete;
  // Deletes the cells still held in the older in-stratum map.
  ~CKsarStratum() override;
  // Base part (twins linked), stratum type, level index, name, root and key list; not the older map.
  CKsarStratum& operator=(const CKsarStratum& src);

  // 2  key list
  // 1  base record at the end (version 0 kept key and entity key in the two texts written empty)
  // 0  name, level index, stratum type, the in-stratum cell map
  // A loaded stratum with an empty key list lists the keys of its in-stratum map. Loading reads
  // into a fresh stratum and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  int IsTempObj() const override { return 1; }
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // Appends the key unless it is listed.
  void AddCellKey(const CString& strKey);
  // Removes the listed key; an unlisted key does nothing.
  void RemoveCellKey(const CString& strKey);
  // The root's stratum cell under a listed key; null when unlisted, absent or without root.
  CKsarGroundInfoStratumCell* GetCell(const CString& strKey) const;
  // The number of listed keys that resolve.
  LONG GetCellCount() const;
  void GetCellKeyArray(CStringArray& arrKey) const;
  // TRUE when the cell has the stratum's type and the stratum has no resolvable cell yet or one of
  // its cells continues the given cell (CKsarGroundInfoStratumCell::IsDuplicate).
  BOOL IsSharedCell(const CKsarGroundInfoStratumCell* pCell) const;
  // After a load: the cells of the older in-stratum map move into the root's stratum-cell map (an
  // entry the root already holds under the key wins) and the map is left empty.
  void AddCellAfterSerialize();

  // The name followed by the level index + 1 ("Sand" at level 0 gives "Sand1").
  CString GetName() const;
  void SetStratumName(const CString& strName) { m_sName = StorableText(strName); }
  LONG GetStratumType() const { return m_nStratumType; }
  void SetStratumType(LONG nType) { m_nStratumType = nType; }
  LONG GetIndexLevel() const { return m_nIndexLevel; }
  void SetIndexLevel(LONG nIndex) { m_nIndexLevel = nIndex; }
  CKsarDataStd* GetDataStd() const { return m_pDataStd; }
  void SetDataStd(CKsarDataStd* pDataStd) { m_pDataStd = pDataStd; }
  const CStringList& GetListKeyCell() const { return m_listKeyCell; }
  INT_PTR GetLegacyCellCount() const { return m_mapCell.GetCount(); }

private:
  CMapStringToPtr m_mapCell; // cells kept inside the stratum by older files (CKsarGroundInfoStratumCell*, owned)
  LONG m_nStratumType = -1;
  LONG m_nIndexLevel = -1;
  CString m_sName;
  CKsarDataStd* m_pDataStd = nullptr; // not owned, not stored
  CStringList m_listKeyCell;
};
