// The quantity test site.
#include "Site/QuantityTestSite.h"

#include "Record/BMFormula.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ksar::test
{

// Wires a take-off root to the fixture's project, computes the first site's quantity object and
// checks the records that come out. The constructor only connects the objects, so a test fills the
// fixture's site afterwards and then calls Compute, which runs the calculation and ends in
// ExpectSoundRecords. RecordsOf then picks records by work group and code.
CQuantityTestSite::CQuantityTestSite()
{
  root.m_pDataStd = &f.project.Root();
  root.MakeTmpOutBMObj();
  pObj = root.GetTempOutBMObj(0);
}

void CQuantityTestSite::Compute()
{
  // ASSERT_NE returns from the enclosing function, which a constructor does not allow, so the null
  // check waits until here.
  ASSERT_NE(pObj, nullptr);
  pObj->CalculateBM();
  ExpectSoundRecords(*pObj);
}

std::vector<const CBMDataTemp*> CQuantityTestSite::RecordsOf(const CKsarOutBMObj& obj, int nGroup, int nCode)
{
  std::vector<const CBMDataTemp*> out;
  const CBMDataTempList* pList = obj.GetBMDataList(nGroup);
  // A null list ends the loop at once and gives an empty result, just like a group without the
  // code.
  for (INT_PTR i = 0; pList && i < pList->GetSize(); ++i)
    if (pList->GetAt(i)->m_nCode == nCode)
      out.push_back(pList->GetAt(i));
  return out;
}

namespace
{

// The grouting kind whose records work group g holds; -1 for a group of no grouting kind.
LONG KindOfGroup(int g)
{
  // Kinds are tried upwards, so the lowest one wins if several map to the same group.
  for (LONG k = 0; k <= 12; ++k)
    if (CKsarOutBMObj::GetGroupOfGroutingKind(k) == g)
      return k;
  return -1;
}

} // namespace

void ExpectSoundRecords(const CKsarOutBMObj& obj)
{
  for (int g = 0; g < CKsarOutBMObj::kGroups; ++g)
  {
    const CBMDataTempList& list = *obj.GetBMDataList(g);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
    {
      const CBMDataTemp& r = *list.GetAt(i);
      SCOPED_TRACE(testing::Message() << "group " << g << " code " << r.m_nCode << " formula "
                                      << r.m_strShowFormula.GetString());
      EXPECT_TRUE(std::isfinite(r.GetResult()));
      EXPECT_EQ(r.m_nFormulaFlag, 1);
      // The C.I.P boring names its drilling-vibration zone after the work item.
      if (r.m_nCode == 67)
      {
        // Position 0 means the text starts with the work item and a space; the zone name after it
        // is not checked.
        EXPECT_EQ(r.m_strBigClass.Find(CKsarOutBMObj::GetStringBigClass(67) + " "), 0);
      }
      else if (KindOfGroup(g) >= 0)
      {
        // Grouting records begin with their kind's text.
        EXPECT_EQ(r.m_strBigClass, CKsarOutBMStd::GetStringKindGroutingBM(KindOfGroup(g)) + " " +
                                       CKsarOutBMObj::GetStringBigClass(r.m_nCode));
      }
      else
        EXPECT_EQ(r.m_strBigClass, CKsarOutBMObj::GetStringBigClass(r.m_nCode));
      const CString& f = r.m_strShowFormula;
      // Only digits pass: "12" is evaluated below, while "12.000", "3 x 2" and an empty text are
      // skipped.
      bool bCounted = !f.IsEmpty();
      for (int k = 0; k < f.GetLength(); ++k)
        bCounted = bCounted && f[k] >= '0' && f[k] <= '9';
      if (!bCounted)
        continue;
      double v = 0.0;
      CString err;
      EXPECT_TRUE(CBMFormula::Evaluate(r.m_strCalcFormula, v, err)) << err.GetString();
      EXPECT_EQ(v, r.m_dMultiplier);
      EXPECT_EQ(r.GetResult(), r.m_dMultiplier);
    }
  }
}

} // namespace ksar::test
