// The round-trip audit of the take-off root: every field the quantity options set, away from its
// initial value, comes back from a store and a load into a fresh root; the links, the working lists
// and the progress are on the reviewed list of fields not stored.
#include "Root/KsarOutBMStd.h"

#include "FieldAudit.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

#define STORED(field) Stored(#field, &Audited::field)

bool SameFlags(const CLongArray& a, const CLongArray& b)
{
  if (a.GetSize() != b.GetSize())
    return false;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i] != b[i])
      return false;
  return true;
}

TEST(BMRootAudit, EveryFieldTheOptionsSet)
{
  using Audited = CKsarOutBMStd;
  CFieldAudit<Audited> audit("CKsarOutBMStd");
  for (const char* link :
       {"m_pDataStd", "m_pDoc", "m_pOptionStd", "m_pQnBaseBM", "m_pOutBMDlg", "m_pProgressBar",
        "m_nIdxProgress", "m_nSizeCreate", "m_pArrTempOutBMObj", "m_arrBMDataStd", "m_arrBMSumString"})
    audit.Unstored(link);
  audit
      .Stored(
          "m_nArrCalcBM",
          [](Audited& r)
          {
            r.m_nArrCalcBM.RemoveAll();
            r.m_nArrCalcBM.Add(0);
            r.m_nArrCalcBM.Add(1);
          },
          [](const Audited& a, const Audited& b) { return SameFlags(a.m_nArrCalcBM, b.m_nArrCalcBM); })
      .Stored(
          "m_bAllCalc", [](Audited& r) { r.m_bAllCalc = 0; },
          [](const Audited& a, const Audited& b) { return a.m_bAllCalc == b.m_bAllCalc; })
      .STORED(m_dCasingAddWeatheredRock)
      .STORED(m_strRakerFormwork)
      .STORED(m_nSitesPerSumTable)
      .Stored(
          "m_nArrCalcGeoBM",
          [](Audited& r)
          {
            r.m_nArrCalcGeoBM.RemoveAll();
            r.m_nArrCalcGeoBM.Add(1);
          },
          [](const Audited& a, const Audited& b) { return SameFlags(a.m_nArrCalcGeoBM, b.m_nArrCalcGeoBM); })
      .Stored(
          "m_arrUserBM", [](Audited& r) { r.GetUserBM(2); },
          [](const Audited& a, const Audited& b) { return a.m_arrUserBM.size() == b.m_arrUserBM.size(); });
  Audited sample;
  const Audited fresh;
  audit.Expect(sample, fresh, [](Audited& r) { return ReloadedCopy(r); });
}

#undef STORED

} // namespace
