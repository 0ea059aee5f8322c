// The automatic stratum cell's entry list.
#include "Ground/AutoStratumCell.h"

#include <memory>

// Keeps heap-allocated entries behind untyped pointers, which the list owns from AddGeoColSecInfo
// until this destructor deletes them.
CAutoStratumCell::~CAutoStratumCell()
{
  for (INT_PTR i = 0; i < m_arrGeoColSecInfo.GetSize(); ++i)
    delete static_cast<GeoColSec_Info*>(m_arrGeoColSecInfo[i]);
  m_arrGeoColSecInfo.RemoveAll();
}

void CAutoStratumCell::AddGeoColSecInfo(const CString& strKeyGeoColSec, LONG nIndexNode)
{
  auto p = std::make_unique<GeoColSec_Info>();
  p->strKeyGeoColSec = strKeyGeoColSec;
  p->nIndexNode = nIndexNode;
  m_arrGeoColSecInfo.Add(p.get());
  // Ownership is released only after Add has returned, so an exception there still frees the
  // entry.
  p.release();
}

GeoColSec_Info* CAutoStratumCell::GetGeoColSecInfo(INT_PTR nIndex) const
{
  if (nIndex < 0 || nIndex >= m_arrGeoColSecInfo.GetSize())
    return nullptr;
  return static_cast<GeoColSec_Info*>(m_arrGeoColSecInfo[nIndex]);
}
