// A site of the support-geometry fixture with its take-off root and quantity object wired the way
// the document wires them, and the checks every computed site must pass.
#pragma once

#include "Fixture/SupportLayoutFixture.h"

#include "Root/KsarOutBMStd.h"
#include "Site/KsarOutBMObj.h"

#include <vector>

namespace ksar::test
{

struct CQuantityTestSite
{
  CQuantityTestSite();

  CSupportLayoutFixture f;
  CKsarOutBMStd root;
  CKsarOutBMObj* pObj = nullptr; // the site's quantity object, owned by the root

  // CalculateBM of the site, then the soundness checks below.
  void Compute();
  // The records of a work group with the code, in list order.
  std::vector<const CBMDataTemp*> Records(int nGroup, int nCode) const
  {
    return RecordsOf(*pObj, nGroup, nCode);
  }
  static std::vector<const CBMDataTemp*> RecordsOf(const CKsarOutBMObj& obj, int nGroup, int nCode);
};

// Every record of every group: a finite quantity, and a counted record (a shown formula that is a
// whole number) whose formula evaluates to its multiplier and its quantity.
void ExpectSoundRecords(const CKsarOutBMObj& obj);

} // namespace ksar::test
