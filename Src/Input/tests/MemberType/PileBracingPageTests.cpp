// The middle-pile and side-pile bracing pages, one table of their differences: the grid over the
// edited section, the popup's selection kind and caption, the section the preview shows, and the
// last type that cannot be deleted on either page.
#include "TypeListFixture.h"

#include "MemberType/Wall/InputDefPileBracing.h"

#include "Sections/DBMatBeam.h"

namespace
{
// Holds what differs between the two pages. pSection is a pointer to member, so applying it to a
// record yields a reference to that record's unique_ptr and ownership stays with the record.
struct BracingCase
{
  const char* name;
  UINT nMenuId;
  int nSelectKind;
  std::unique_ptr<CDBMatBeam> CKsarDBBracing::*pSection;
  CKsarDBBracing* (*record)(CKsarDBDefault& db);
};

// Both pages use the same record type but edit different sections of it, and they get their
// records from separate lists. The lambdas capture nothing, which lets them convert to the plain
// function pointer.
const BracingCase kCases[] = {
    {"middle pile", 12087, 15, &CKsarDBBracing::m_pSection2,
     [](CKsarDBDefault& db) { return db.GetMidPileBracing(0); }},
    {"side pile", 12078, 16, &CKsarDBBracing::m_pSection4,
     [](CKsarDBDefault& db) { return db.GetSidePileBracing(0); }},
};

class PileBracingPage : public TypePageTest, public ::testing::WithParamInterface<BracingCase>
{
protected:
  // Valid only after OpenPage, which these tests call in their own bodies because the fixture has
  // no SetUp.
  CPileBracingPage& Bracing() { return static_cast<CPileBracingPage&>(Page()); }
};

TEST_P(PileBracingPage, TheGridEditsThePagesSectionAndThePopupAddsToItsList)
{
  const BracingCase& c = GetParam();
  OpenPage(c.nMenuId);
  ASSERT_EQ(Page().List().GetCount(), 1);
  CKsarDBBracing& rec = *c.record(DB());
  CGridCtrlMng& grid = Bracing().m_Grid;
  EXPECT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetColumnCount(), 4);
  EXPECT_EQ(grid.GetTextMatrix(1, 3), "이격(mm)");
  EXPECT_EQ(grid.GetTextMatrix(2, 1), (rec.*c.pSection)->m_strName);
  // Compares addresses, not names: the preview must use the very section object that the grid
  // edits, not an equal copy.
  EXPECT_EQ(Page().GetBeamSelectTree(), (rec.*c.pSection).get());
  // Called directly, so the popup's kind and caption can be checked without running a modal
  // dialog.
  Bracing().PreparePopup(2, 2);
  EXPECT_EQ(Bracing().m_dlgSteelSelect.m_nSelectKind, c.nSelectKind);
  EXPECT_EQ(Bracing().m_dlgSteelSelect.m_strCaption, "브레이싱 데이터 추가");
}

TEST_P(PileBracingPage, TheLastTypeIsNotDeleted)
{
  OpenPage(GetParam().nMenuId);
  ASSERT_TRUE(SelectType(Page().List().GetName(0)));
  // The click itself succeeds; the refusal shows in the unchanged count and the recorded message.
  EXPECT_TRUE(m_user->Click(IDC_TYPE_DELETE));
  EXPECT_EQ(Page().List().GetCount(), 1);
  EXPECT_EQ(Boxes().Texts().back(), "최소한 1개이상의 브레이싱이 있어야 합니다 !");
}

INSTANTIATE_TEST_SUITE_P(Twins, PileBracingPage, ::testing::ValuesIn(kCases),
                         [](const auto& info)
                         {
                           // GoogleTest does not allow spaces in a parameter name, so "middle
                           // pile" becomes middle_pile.
                           std::string s = info.param.name;
                           for (char& ch : s)
                             if (ch == ' ')
                               ch = '_';
                           return s;
                         });
} // namespace
