// CAutoStratumCell: a working list of the input pages while they build stratum cells from the
// columns automatically: one (column key, node) entry per column the surface passes. Not stored.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

struct GeoColSec_Info
{
  CString strKeyGeoColSec; // column key
  LONG nIndexNode = 0;     // node of that column (0 = its top)
};

class CAutoStratumCell : public CObject
{
public:
  CAutoStratumCell() = default;
  CAutoStratumCell(const CAutoStratumCell&) = delete;
  CAutoStratumCell& operator=(const CAutoStratumCell&) = delete;
  // Deletes every entry.
  ~CAutoStratumCell() override;

  void AddGeoColSecInfo(const CString& strKeyGeoColSec, LONG nIndexNode);
  INT_PTR GetCountGeoColSecInfo() const { return m_arrGeoColSecInfo.GetSize(); }
  // The entry at an index, or null.
  GeoColSec_Info* GetGeoColSecInfo(INT_PTR nIndex) const;

private:
  CPtrArray m_arrGeoColSecInfo; // GeoColSec_Info*, owned
};
