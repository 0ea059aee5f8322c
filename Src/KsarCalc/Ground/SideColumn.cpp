// The geological column at the analysed side.
#include "Ground/SideColumn.h"

#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Units/LengthUnits.h"
#include "Values/Vector.h"

// Asks for a column enclosing the side's position first and for the nearest one if there is none.
// In the first case pColumn points into pEnclosing, so the returned struct must outlive its use.
CSideColumn FindSideColumn(const CKsarDataStd& root, const CKsarAnalysisSoilInfo& side)
{
  CSideColumn column;
  // x and y go in unchanged; z and the ground level are scaled to metres.
  const CVector vPos(side.m_vPos.x, side.m_vPos.y, side.m_vPos.z * kMPerMm);
  column.pEnclosing = root.GetGeoColSecInfo(vPos, 1, side.m_dGroundLevel * kMPerMm);
  column.pColumn = column.pEnclosing ? column.pEnclosing.get() : root.GetGeoColSecNearByPos(vPos);
  return column;
}
