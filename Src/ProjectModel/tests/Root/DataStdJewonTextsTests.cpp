// The member classes and sections of the sites' steel take-off, as texts and class codes: each
// listed once in order of first appearance, one site or all, optionally only the counted records.
#include "Root/KsarDataStd.h"

#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Site/TempJewon.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

// Class, height and count vary while the other sizes are fixed, so two records have the same texts
// exactly when class and height agree. The pointer goes into the site's array and is returned for
// reading its texts.
CTempJewon* AddRecord(CKsarObj& site, LONG nClass, double dH, double dCount)
{
  auto* p = new CTempJewon;
  p->m_nClassBig = nClass;
  p->m_dJewonH = dH;
  p->m_dJewonB = 300;
  p->m_dJewonT1 = 10;
  p->m_dJewonT2 = 15;
  p->m_dCount = dCount;
  site.m_arrJewon.Add(p);
  return p;
}

// Class text and section text are joined without a separator, the form in which GetJewonStandard
// lists a record.
CString Text(const CTempJewon* p)
{
  return p->GetStringClassBig() + p->GetStringJewon();
}

std::vector<CString> ToVector(const CStringArray& arr)
{
  std::vector<CString> out;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    out.push_back(arr.GetAt(i));
  return out;
}

} // namespace

TEST(DataStdJewonTexts, ClassAndSectionTextsOnceEach)
{
  CTinyProject project(2);
  CKsarDataStd& root = project.Root();
  CKsarObj& site0 = *project.Site(0);
  CKsarObj& site1 = *project.Site(1);
  const CTempJewon* pWale = AddRecord(site0, 2, 300, 2);
  AddRecord(site0, 2, 300, 0); // the same piece again, not counted
  const CTempJewon* pStrut = AddRecord(site0, 6, 400, 0);
  // An empty slot among the records has to be passed over.
  site0.m_arrJewon.Add(nullptr);
  const CTempJewon* pPile = AddRecord(site1, 0, 250, 1);
  AddRecord(site1, 2, 300, 1);
  // If the two texts were equal, the lists would merge them and the expected counts below would
  // mean nothing.
  ASSERT_NE(Text(pWale), Text(pStrut));

  struct Case
  {
    const char* name;
    LONG nSite;
    int bUsedOnly;
    std::vector<CString> texts;
  };
  const Case cases[] = {
      {"one site: a shared text once", 0, 0, {Text(pWale), Text(pStrut)}},
      {"one site, counted records only", 0, 1, {Text(pWale)}},
      {"every site: repeats across sites once", -1, 0, {Text(pWale), Text(pStrut), Text(pPile)}},
      {"an index naming no site", 5, 0, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStringArray arr;
    // This entry must vanish in each case, also where the site index names no site and the list
    // ends empty.
    arr.Add("left over");
    root.GetJewonStandard(c.nSite, &arr, c.bUsedOnly);
    EXPECT_EQ(ToVector(arr), c.texts);
  }
  // A null output array has to be accepted by the member call with a site index and by the static
  // call alike.
  root.GetJewonStandard(0, static_cast<CStringArray*>(nullptr), 0);
  CKsarDataStd::GetJewonStandard(nullptr, nullptr, 0);

  CStringArray classes;
  root.GetJewonBigClass(-1, &classes);
  EXPECT_EQ(ToVector(classes), (std::vector<CString>{pWale->GetStringClassBig(), pStrut->GetStringClassBig(),
                                                     pPile->GetStringClassBig()}));
  CDoubleArray codes;
  // The 99.0 has to be cleared. What follows is order of appearance and not numeric order: 2, 6,
  // then 0 from the second site.
  codes.Add(99.0);
  root.GetJewonBigClass(-1, &codes);
  ASSERT_EQ(codes.GetSize(), 3);
  EXPECT_EQ(codes.GetAt(0), 2.0);
  EXPECT_EQ(codes.GetAt(1), 6.0);
  EXPECT_EQ(codes.GetAt(2), 0.0);
  // Site 1 alone starts with its class 0 record, so the order differs from the list over both
  // sites, and the three earlier codes are replaced by two.
  root.GetJewonBigClass(1, &codes);
  ASSERT_EQ(codes.GetSize(), 2);
  EXPECT_EQ(codes.GetAt(0), 0.0);
  EXPECT_EQ(codes.GetAt(1), 2.0);
}
