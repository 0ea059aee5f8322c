// The 3-D selection of the design section of an analysis list's focus row, shared by the
// excavation-stage and construction-stage pages. The section selected last is remembered by its
// key, since a list built again moves the focus off its row before the focus notifications come.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarInputStd;
class CKsarObj;

class CAnalysisSectionSelection
{
public:
  // The 3-D entity of the design section of analysis g of the site selected, the one selected
  // before deselected, and the render window redrawn. Nothing more for a missing analysis or entity.
  void Select(CKsarInputStd* pStd, const CKsarObj* pSite, LONG g);
  // The entity selected last deselected.
  void Deselect(CKsarInputStd* pStd);

private:
  CString m_strKey;
};
