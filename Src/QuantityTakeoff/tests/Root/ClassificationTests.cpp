// The classifications the builders and the report share: standard-length classes, sheet names,
// grouting kinds and their work groups, work-item texts and subtotal rules, and girder groups.
#include "Root/KsarOutBMStd.h"

#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarMainGirder.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Pins the take-off's fixed lookups to literal expectations: tables of inputs run through the
// lookup functions of CKsarOutBMStd and CKsarOutBMObj, and the trace names the row that fails.
// Sheet names and girder groups also need project data, so those tests build a CTinyProject and
// link its root through m_pDataStd before the first call. The grouting lookups work without a
// project and tie both classes together through the work-group number.
TEST(BMClassification, StandardLengthClasses)
{
  struct Case
  {
    double dLength;
    const char* text;
    LONG nIndex;
  };
  // The rows sit on and between the class limits: 2.9 is still index 0, while 3.0 already opens
  // index 1. Text and index are separate groupings, so one cannot be derived from the other: 5.0
  // reads "3 ~ 5 m" and 5.5 reads "5 ~ 7 m", yet both have index 1.
  const Case cases[] = {
      {2.9, "3m 미만", 0}, {3.0, "3 ~ 5 m", 1},  {5.0, "3 ~ 5 m", 1},    {5.5, "5 ~ 7 m", 1},
      {6.0, "6 ~ 8 m", 2}, {8.5, "8 ~ 10 m", 2}, {12.0, "12 ~ 14 m", 4}, {0.0, "3m 미만", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.dLength);
    EXPECT_EQ(CKsarOutBMStd::GetStringStdLen(c.dLength), c.text);
    EXPECT_EQ(CKsarOutBMStd::GetIdxUnitStdLen(c.dLength), c.nIndex);
  }
}

TEST(BMClassification, SheetNamesWithAndWithoutASite)
{
  CTinyProject project(1);
  CKsarOutBMStd root;
  root.m_pDataStd = &project.Root();
  const CString site = project.Site(0)->GetName();
  // The position in this array is the part number. The last text is empty, so part 12 is expected
  // as the site name followed by " - " alone.
  const char* const parts[] = {"강재인발산출근거",
                               "강재집계",
                               "흙막이공 산출근거",
                               "총괄집계",
                               "흙막이공 산출도면",
                               "강재매몰산출근거",
                               "토공집계표",
                               "토공사 수량산출서",
                               "토공_절토계산",
                               "토공_면고르기계산",
                               "강재총괄집계",
                               "토공량 단면 삽도(절토)",
                               ""};
  for (LONG nPart = 0; nPart <= 12; ++nPart)
  {
    SCOPED_TRACE(nPart);
    // These four sheets cover the whole project and carry no site prefix.
    const bool bProject = nPart == 1 || nPart == 3 || nPart == 6 || nPart == 10;
    const CString expected = bProject ? CString(parts[nPart]) : site + " - " + parts[nPart];
    EXPECT_EQ(root.GetSheetName(0, nPart), expected);
    // The project has one site, so index 5 does not exist: site sheets give an empty name, while
    // project sheets ignore the index.
    EXPECT_EQ(root.GetSheetName(5, nPart), bProject ? CString(parts[nPart]) : CString());
  }
}

TEST(BMClassification, GroutingKindsAndTheirWorkGroups)
{
  const char* const texts[] = {"S.G.R", "J.S.P", "S.I.G", "C.C.P", "L.W",   "M.c.G", "M.S.G",
                               "C.F",   "N.D.S", "A.S.G", "B.G.I", "S.R.C", "S.Q.J"};
  // The groups do not follow the order of the kinds: kind 1 is group 7 and kind 4 is group 6, so
  // adding a constant to the kind would be wrong.
  const int groups[] = {5, 7, 9, 10, 6, 11, 12, 13, 14, 15, 16, 17, 18};
  CKsarOutBMStd root;
  CKsarOutBMObj obj(nullptr);
  for (LONG k = 0; k < 13; ++k)
  {
    SCOPED_TRACE(k);
    EXPECT_EQ(CKsarOutBMStd::GetStringKindGroutingBM(k), texts[k]);
    EXPECT_EQ(CKsarOutBMObj::GetGroupOfGroutingKind(k), groups[k]);
    // Summary lists sit one above their work group: kind 0 is group 5 and uses list 6.
    EXPECT_EQ(root.GetPtrBMSumString(k), &root.m_arrBMSumString[groups[k] + 1]);
    EXPECT_EQ(obj.GetPtrBMDataStd(k), obj.GetBMDataList(groups[k]));
  }
  // The values just outside 0 to 12 must give null, not a neighbouring list.
  for (LONG k : {-1L, 13L})
  {
    EXPECT_TRUE(CKsarOutBMStd::GetStringKindGroutingBM(k).IsEmpty());
    EXPECT_EQ(root.GetPtrBMSumString(k), nullptr);
    EXPECT_EQ(obj.GetPtrBMDataStd(k), nullptr);
    EXPECT_EQ(obj.GetPtrBMString(k), nullptr);
    EXPECT_EQ(obj.GetPtrBMSumString(k), nullptr);
  }
  // "L.W" is work group 6: its summary rows are list 7.
  EXPECT_EQ(obj.GetPtrBMDataStd(4), obj.GetBMDataList(6));
  EXPECT_EQ(obj.GetPtrBMSumString(4), obj.GetSumStringList(7));
}

TEST(BMClassification, WorkItemTextsAndLevelTotals)
{
  struct Case
  {
    LONG nCode;
    const char* text;
    LONG nLevel;
  };
  // Codes 30 and 42 share a text, so a text does not identify its code. Codes without a text still
  // return level 0.
  const Case cases[] = {
      {0, "토류판 설치, 철거", 0},
      {2, "", 0},
      {5, "", 0},
      {7, "SHEET PILE 박기", 0},
      {19, "띠장 설치 및 해제", 2},
      {30, "JACK 설치, 철거(스크류잭)", 0},
      {32, "버팀보 제작, 해체", 0},
      {33, "버팀보 설치, 철거", 2},
      {42, "JACK 설치, 철거(스크류잭)", 0},
      {44, "수평보강재", 2},
      {65, "인발강재", 2},
      {66, "매몰강재", 2},
      {81, "GUIDE BEAM 이동설치", 0},
      {92, "기계기구 설치", 0},
      {95, "", 0},
      {105, "토공사", 4},
      {110, "분석비", 0},
      {111, "", 0},
      {-1, "", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nCode);
    EXPECT_EQ(CKsarOutBMObj::GetStringBigClass(c.nCode), c.text);
    EXPECT_EQ(CKsarOutBMObj::GetLevelTotal(c.nCode), c.nLevel);
  }
  EXPECT_EQ(CKsarOutBMObj::GetStringBigClass(11), CKsarOutBMObj::GetStringBigClass(81));
  EXPECT_EQ(CKsarOutBMObj::GetStringBigClass(70), CKsarOutBMObj::GetStringBigClass(92));
  EXPECT_EQ(CKsarOutBMObj::GetStringSmallClass(4), "주철근가공조립");
  EXPECT_EQ(CKsarOutBMObj::GetStringSmallClass(5), "띠철근가공조립");
  EXPECT_TRUE(CKsarOutBMObj::GetStringSmallClass(3).IsEmpty());
}

TEST(BMClassification, GirdersOfOneSectionAndClassFormOneGroup)
{
  CTinyProject project(1);
  CKsarOutBMStd root;
  root.m_pDataStd = &project.Root();
  CKsarDBDefault* pDefault = project.Catalogue().m_pDBDefault.get();
  ASSERT_NE(pDefault, nullptr);
  ASSERT_NE(pDefault->GetJuhyeung(0), nullptr);
  CKsarMainGirder a;
  CKsarMainGirder b;
  CTypedPtrArray<CPtrArray, CKsarMainGirder*> girders;
  girders.Add(&a);
  girders.Add(&b);
  CDoubleArray lengths;
  // Both lengths fall into "9 ~ 11 m" and both girders are unchanged, so they count as one group
  // of 2.
  lengths.Add(9.0);
  lengths.Add(10.0);
  CStringArray names;
  CStringArray texts;
  CDoubleArray counts;
  EXPECT_EQ(root.GetMainGirderSmallClass(lengths, girders, names, texts, counts), 1);
  ASSERT_EQ(counts.GetSize(), 1);
  EXPECT_EQ(counts[0], 2.0);
  EXPECT_EQ(names[0], pDefault->GetJuhyeung(0)->m_pBeam->m_strName);
  EXPECT_EQ(texts[0], "9 ~ 11 m");
  // Without project data nothing is grouped.
  CKsarOutBMStd unlinked;
  // The output arrays still hold the group found above; an empty counts array shows that the call
  // clears old results even when it returns 0.
  EXPECT_EQ(unlinked.GetMainGirderSmallClass(lengths, girders, names, texts, counts), 0);
  EXPECT_EQ(counts.GetSize(), 0);
}

} // namespace
