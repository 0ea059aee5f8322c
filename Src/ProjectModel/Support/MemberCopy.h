// The two copy slots every member class fills the same way: CopyForModify assigns from a source of
// the same class (a source of another class changes nothing), CreateSmartData makes a new member
// of the class copied from the source.
#pragma once

#include "Member/KsarSmartData.h"

#include <memory>

template <class T> void CopyForModifyAs(T& self, CKsarSmartData* pSrc)
{
  if (const auto* p = dynamic_cast<const T*>(pSrc))
    self = *p;
}

// The caller owns the result.
template <class T> CKsarSmartData* CreateSmartDataAs(CKsarSmartData* pSrc)
{
  auto p = std::make_unique<T>();
  p->CopyForModify(pSrc);
  return p.release();
}
