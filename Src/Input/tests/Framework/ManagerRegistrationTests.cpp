// The manager's page table: the 59 registered pages in Next order with their menu ids, IDDs, menu
// texts and used flags, the lookups, and the two pages that are constructed but never registered.
#include "InputTestProject.h"

#include "InputPendingPage.h"
#include "KsarInputBaseDlg.h"
#include "ProjectSetup/InputBaseProject.h"
#include "StructureLayout/InputLayoutBracing.h"

#include "InputPageTable.h"

#include <gtest/gtest.h>

namespace
{
// One expected page. The position of a row in kExpected counts as well, because row i is compared
// with the manager's page i, so a new page needs its row at the same place in the order, not just
// anywhere in the list.
struct Row
{
  UINT nMenuId;
  UINT nIDD;
  // The text does not identify a page: 중간파일 stands at both 12077 and 12085, and 그라우팅 at both 12070
  // and 12040. Lookups therefore go by menu id or IDD.
  const char* pszMenuText;
  // The flag a page has in a manager nobody has touched yet: 1 for the 27 rows from 12060 to
  // 12087, 0 for the 32 rows from 12001 to 12053.
  BOOL bUsed;
};

// clang-format off
const Row kExpected[] = {
    {12060, 13006, "지보재 기초설정", 1}, {12061, 13007, "버팀보", 1}, {12062, 14824, "화타쐐기", 1},
    {12063, 13009, "래이커", 1}, {12064, 14838, "PS_Ⅱ 띠장", 1}, {12065, 13010, "타이케이블", 1},
    {12066, 13011, "어스앵커", 1}, {12067, 13012, "록볼트", 1}, {12068, 14830, "소일네일", 1},
    {12069, 13015, "흙막이벽", 1}, {12070, 13017, "그라우팅", 1}, {12071, 13016, "이음", 1},
    {12072, 14833, "보걸이", 1}, {12073, 14836, "U-볼트", 1}, {12074, 17003, "버팀보 수평보강재", 1},
    {12075, 17002, "버팀보 수직보강재", 1}, {12076, 17001, "버팀보 브레이싱", 1}, {12077, 17000, "중간파일", 1},
    {12078, 17009, "측면파일 브레이싱", 1}, {12080, 13013, "복공판", 1}, {12081, 14829, "주형보", 1},
    {12082, 14835, "브레이싱", 1}, {12083, 14832, "주형받침보", 1}, {12084, 13014, "피스브라켓", 1},
    {12085, 14817, "중간파일", 1}, {12086, 14818, "중간파일 보강재", 1}, {12087, 17007, "중간파일 브레이싱", 1},
    {12001, 13001, "기초자료 설정", 0}, {12002, 13002, "재료 D/B 입력", 0}, {12003, 13003, "선형정보 입력", 0},
    {12004, 14827, "현황 입력", 0}, {12005, 14802, "원지반면 입력", 0}, {12006, 14849, "굴착지반면 입력", 0},
    {12007, 13004, "가시설 구성", 0}, {12008, 13005, "평면 입력", 0}, {12010, 13018, "지반정보 입력", 0},
    {12011, 13019, "흙막이벽 설정", 0}, {12012, 14844, "측면파일 설정", 0}, {12013, 13020, "지보단수 설정", 0},
    {12014, 14846, "띠장 설정", 0}, {12015, 14803, "지보재 배치", 0}, {12016, 13023, "버팀보 보강재 배치", 0},
    {12017, 13180, "중간파일 배치", 0}, {12020, 14804, "복공구간 설정", 0}, {12021, 14806, "주형받침보", 0},
    {12022, 14805, "주형보", 0}, {12023, 14808, "주형 브레이싱", 0}, {12024, 14855, "사용자 정의 복공", 0},
    {12025, 14809, "중간파일 설정", 0}, {12026, 14854, "중간파일 보강재 배치", 0}, {12040, 14810, "그라우팅", 0},
    {12041, 14850, "계측", 0}, {12042, 14851, "토공설정", 0}, {12043, 14852, "지장물 입력", 0},
    {12044, 14819, "강재집계", 0}, {12050, 13029, "단면도설정", 0}, {12051, 13030, "복공설계", 0},
    {12052, 13031, "굴착단계해석", 0}, {12053, 14816, "시공단계해석", 0},
};
// clang-format on

TEST(InputManagerRegistration, PagesAreRegisteredInNextOrderWithTheirIdsTextsAndFlags)
{
  CKsarInputStd input;
  // A fatal check, because the loop below runs to the manager's own count and would read past
  // kExpected if the manager held more pages than there are rows.
  ASSERT_EQ(input.GetDialogSize(), static_cast<INT_PTR>(std::size(kExpected)));
  for (INT_PTR i = 0; i < input.GetDialogSize(); ++i)
  {
    const Row& row = kExpected[i];
    SCOPED_TRACE(row.nMenuId);
    const CKsarInputBaseDlg* pPage = input.GetDialogAt(i);
    EXPECT_EQ(input.GetDialogID(i), row.nMenuId);
    EXPECT_EQ(pPage->GetIDD(), row.nIDD);
    EXPECT_EQ(input.GetMenuText(row.nMenuId), row.pszMenuText);
    EXPECT_EQ(pPage->IsUsedFlag(), row.bUsed);
    EXPECT_EQ(input.IsEnableDialog(row.nMenuId), row.bUsed);
    EXPECT_EQ(pPage->GetParentStd(), &input);
    // Both lookups must give back the very page found at index i. This also keeps menu ids and
    // IDDs unique: if two pages shared one, the lookup could return only one of them and the row
    // of the other would fail.
    EXPECT_EQ(input.GetDialogByMenuID(row.nMenuId), pPage);
    EXPECT_EQ(input.GetDialogByIDD(row.nIDD), pPage);
  }
}

TEST(InputManagerRegistration, IdsWithoutAPageFindNothing)
{
  CKsarInputStd input;
  // The first four ids are gaps inside the numbered ranges, for example 12009 between 12008 and
  // 12010; the others lie outside them. 0xFFFFFFFF is also the id that the unregistered pages
  // report.
  for (UINT nId : {12009u, 12018u, 12045u, 12079u, 88888u, 0u, 0xFFFFFFFFu})
  {
    SCOPED_TRACE(nId);
    EXPECT_EQ(input.GetDialogByMenuID(nId), nullptr);
    EXPECT_EQ(input.IsEnableDialog(nId), FALSE);
    EXPECT_TRUE(input.GetMenuText(nId).IsEmpty());
  }
  EXPECT_EQ(input.GetDialogByIDD(99999), nullptr);
  EXPECT_EQ(input.GetDialogAt(-1), nullptr);
  // The last valid index is 58, so 59 is the first one past the end.
  EXPECT_EQ(input.GetDialogAt(59), nullptr);
  EXPECT_EQ(input.GetDialogID(59), 0u);
}

TEST(InputManagerRegistration, TheUnregisteredPagesExistButAreNeverFound)
{
  CKsarInputStd input;
  ASSERT_NE(input.GetLayoutBracingDlg(), nullptr);
  ASSERT_NE(input.GetDefJuhyeungOldDlg(), nullptr);
  EXPECT_NE(dynamic_cast<CInputLayoutBracing*>(input.GetLayoutBracingDlg()), nullptr);
  EXPECT_EQ(input.GetLayoutBracingDlg()->GetIDD(), 13026u);
  EXPECT_EQ(input.GetDefJuhyeungOldDlg()->GetIDD(), 14840u);
  // Both pages report the same id, 0xFFFFFFFF. Looking up that id, or either page's real IDD,
  // still gives null, so being constructed is not enough to be found.
  for (const CKsarInputBaseDlg* pPage : {input.GetLayoutBracingDlg(), input.GetDefJuhyeungOldDlg()})
  {
    EXPECT_EQ(pPage->GetMenuID(), 0xFFFFFFFFu);
    EXPECT_EQ(input.GetDialogByIDD(pPage->GetIDD()), nullptr);
    EXPECT_EQ(input.GetDialogByMenuID(pPage->GetMenuID()), nullptr);
  }
}

TEST(InputManagerRegistration, TypedLookupGivesBuiltPagesAndNullForOtherTypes)
{
  CKsarInputStd input;
  EXPECT_NE(input.GetDialogAs<CInputBaseProject>(12001), nullptr);
  // Every registered step has its own page: none is the pending stand-in.
  for (const CInputPageRow& row : GetInputPageTable())
    if (row.nMenuId != 0)
    {
      // Null comes back for a page of another type but also for an id without a page, as 88888
      // shows below. This check alone therefore does not prove that the page exists; the
      // registration test does that.
      EXPECT_EQ(input.GetDialogAs<CInputPendingPage>(row.nMenuId), nullptr) << row.nMenuId;
    }
  EXPECT_EQ(input.GetDialogAs<CInputBaseProject>(88888), nullptr);
}
} // namespace
