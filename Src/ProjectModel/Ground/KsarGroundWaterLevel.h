// CKsarGroundWaterLevel: a named ground-water level: the keys of the water cells (over several
// column groups) that form one water surface, with its level index. Owned by the project root's
// ground-water map under its own key; older files kept the cells inside the level.
#pragma once

#include "Arrays.h"
#include "Lists.h"
#include "Maps.h"
#include "Object.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CKsarDataStd;
class CKsarGroundInfoWaterCell;

class CKsarGroundWaterLevel : public CObject
{
public:
  // A new GUID key, empty name, level index -1, no cells.
  CKsarGroundWaterLevel();
  CKsarGroundWaterLevel(const CKsarGroundWaterLevel&) = delete;
  // Deletes the cells still held in the older in-level map.
  ~CKsarGroundWaterLevel() override;
  // Level index, name, root and key list; neither the key nor the older map.
  CKsarGroundWaterLevel& operator=(const CKsarGroundWaterLevel& src);

  // 1  key list
  // 0  key, name, level index, the in-level water-cell map
  // A loaded level with an empty key list lists the keys of its in-level map. Loading reads into a
  // fresh level and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // Appends the key unless it is listed.
  void AddCellKey(const CString& strKey);
  // The root's water cell under a listed key; null when unlisted, absent or without root.
  CKsarGroundInfoWaterCell* GetCell(const CString& strKey) const;
  LONG GetCellCount() const;
  void GetCellKeyArray(CStringArray& arrKey) const;
  // After a load: the cells of the older in-level map move into the root's water-cell map (an entry
  // the root already holds under the key wins) and the map is left empty.
  void AddCellAfterSerialize();

  CString GetKey() const { return m_sKey; }
  void SetKey(const CString& strKey) { m_sKey = StorableText(strKey); }
  CString GetName() const { return m_sName; }
  void SetName(const CString& strName) { m_sName = StorableText(strName); }
  LONG GetIndexLevel() const { return m_nIndexLevel; }
  void SetIndexLevel(LONG nIndex) { m_nIndexLevel = nIndex; }
  CKsarDataStd* GetDataStd() const { return m_pDataStd; }
  void SetDataStd(CKsarDataStd* pDataStd) { m_pDataStd = pDataStd; }
  const CStringList& GetListKeyCell() const { return m_listKeyCell; }
  INT_PTR GetLegacyCellCount() const { return m_mapWaterCell.GetCount(); }

private:
  CMapStringToPtr m_mapWaterCell; // cells kept inside the level by older files (CKsarGroundInfoWaterCell*, owned)
  LONG m_nIndexLevel = -1;
  CString m_sKey;
  CString m_sName;
  CKsarDataStd* m_pDataStd = nullptr; // not owned, not stored
  CStringList m_listKeyCell;
};
