// What the take-off tests share: the project's member catalogue and the records of one kind of a
// take-off list.
#pragma once

#include "Fixture/TinyProject.h"
#include "TakeOff/TakeOffKinds.h"

#include "Site/TempJewon.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include <vector>

namespace ksar::test
{

inline CKsarDBDefault& Catalogue(CTinyProject& project)
{
  return *project.Catalogue().m_pDBDefault;
}

// The records of the kind, in list order.
inline std::vector<const CTempJewon*> Records(const CObArray& list, TakeOffKind eKind)
{
  std::vector<const CTempJewon*> out;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (const auto* p = dynamic_cast<const CTempJewon*>(list[i]); p && p->m_nClassBig == KindCode(eKind))
      out.push_back(p);
  return out;
}

} // namespace ksar::test
