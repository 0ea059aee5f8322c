// The column of a standing member, with the nearest boring's layers outside every group.
#include "Site/GroundColumn.h"

#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"

#include "BoringData.h"

namespace bm
{

std::unique_ptr<CKsarGeologicColSec> GroundColumnAt(const CKsarDataStd& data, const CVector& at, LONG nMode,
                                                    std::optional<double> dTop)
{
  if (auto pCol = data.GetGeoColSecInfo(at, nMode, dTop))
    return pCol;
  const CKsarGeologicColSec* pNear = data.GetGeoColSecNearByPos(at);
  if (!pNear)
    return nullptr;
  // The layers of the nearest boring, their depths below the member's ground top.
  auto pCol = std::make_unique<CKsarGeologicColSec>();
  *pCol = *pNear;
  pCol->GetBoringDataEx()->m_dELTop = dTop ? *dTop : at.z;
  return pCol;
}

} // namespace bm
