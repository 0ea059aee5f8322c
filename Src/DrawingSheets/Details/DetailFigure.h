// The figure step every detail sheet shares: the member figure drawn on a child of the figure canvas
// by the member drawing library, moved to its sheet point and placed as a movable block.
#pragma once

#include "Details/PageDetail.h"
#include "Entry/KsarDBDrawStd.h"
#include "Pages/BlockPlacement.h"
#include "Set/KsarOutDrawStd.h"
#include "Skedra/Skedra.h"

// A figure of the detail at the position: drawn by draw(entry, child, detail) on a child of F,
// moved to the sheet point and placed into F. Empty without the detail or when draw declines.
template <class Draw>
CDRect PlaceMemberFigure(CKsarPageDetail& part, CSkedra* pF, LONG nPos, LONG nKey, double x, double y,
                   const CString& strLabel, Draw&& draw)
{
  CKsarOutDrawStd* pSet = part.GetSet();
  const CSkedraDetailType* pDetail = part.GetDetail(nPos);
  if (!pSet || !pF || !pDetail)
    return CDRect();
  CSkedra child(pF);
  CKsarDBDrawStd entry(pSet->m_pPelmoOptionStd, pSet->m_pDataStd, pSet->m_pDBDataStd, -1, 1, 0, 1);
  if (!draw(entry, child, *pDetail))
    return CDRect();
  return PlaceDetailFigure(*pSet, *pF, child, pF->GetScaleDim(), CDPoint(x, y), nKey, strLabel);
}
