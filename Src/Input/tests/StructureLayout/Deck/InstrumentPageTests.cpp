// The instrumentation page: the ten default names with their counts, renaming a type, the type
// spin within 0..9, the read-only count column and Apply's rebuild of the instrument marks.
#include "DeckFixture.h"
#include "InputTestProject.h"

#include "StructureLayout/Deck/InputLiningInstrument.h"

#include "Command/CmdManage.h"
#include "Commands/InstrumentEntity.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarInstrumentation.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"
#include "Window/Notifications.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ksar::test;

namespace
{

class InstrumentPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    AddSiteTree(m_project, Site());
    // The gauge is placed before the page opens, so the counts filled in on opening include it.
    m_pGauge = Site().AddInstrumentation();
    m_pGauge->SetType(1);
    m_pGauge->SetPosition(CVector(3, 4, 10));
    m_user.emplace(m_project.Open(12041));
    m_project.ClearJournal();
  }
  CInputLiningInstrument& Page() { return *m_project.Input().GetDialogAs<CInputLiningInstrument>(12041); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  // Hands the page a spin notification without a real control. The sign runs against the index: -1
  // moves to the next type and +1 to the one before.
  void Step(int nDelta)
  {
    NMUPDOWN nm{};
    nm.hdr.idFrom = IDC_INPUT_SPIN_BOK;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iDelta = nDelta;
    LRESULT r = 0;
    Page().OnDeltaposType(&nm.hdr, &r);
  }

  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  CKsarInstrumentation* m_pGauge = nullptr;
};

TEST_F(InstrumentPage, ANewSiteGetsTheTenNamesAndTheirCounts)
{
  ASSERT_EQ(Site().m_arrInstrumentName.GetSize(), 10);
  EXPECT_EQ(Site().m_arrInstrumentName[0], "경사계");
  EXPECT_EQ(Site().m_arrInstrumentName[9], "사용자정의4");
  EXPECT_EQ(Page().m_cbType.GetCount(), 10);
  // Ten types and the header. Type t sits in row t + 1, so the gauge of type 1 is counted in row
  // 2.
  ASSERT_EQ(Page().m_Grid.GetRowCount(), 11);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 1), "0");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 1), "1") << "the gauge of type 1";
  EXPECT_TRUE(Page().m_Grid.GetItemState(2, 1) & GVIS_READONLY);
  EXPECT_EQ(Page().m_Grid.GetItemBkColour(2, 1), 0xC8F2FFu);
  EXPECT_FALSE(Page().m_Grid.UserEndEdit(2, 1, "7")) << "the count cannot be edited";
}

// An instrument stores the number of its type and not the name, so a rename changes the site's
// name list and the combo box while the gauge stays at type 1.
TEST_F(InstrumentPage, RenamingATypeRenamesTheListAndKeepsTheInstrumentsTypes)
{
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(2, 0, "지하수위계"));
  EXPECT_EQ(Site().m_arrInstrumentName[1], "지하수위계");
  CString strItem;
  Page().m_cbType.GetLBText(1, strItem);
  EXPECT_EQ(strItem, "지하수위계");
  EXPECT_EQ(m_pGauge->GetType(), 1);
}

TEST_F(InstrumentPage, TheSpinStaysWithinTheTenTypesAndTheMarkFollows)
{
  Step(1);
  EXPECT_EQ(Page().GetTypeIndex(), 0) << "below the first stays on 0";
  // Twelve steps are more than the nine from 0 to 9: the index stops at the last type and does not
  // wrap round to 0.
  for (int i = 0; i < 12; ++i)
    Step(-1);
  EXPECT_EQ(Page().GetTypeIndex(), 9);
  EXPECT_EQ(Site().m_nInstrumentMarkType, 9);
  EXPECT_EQ(Page().m_picture.GetBitmapID(), 13200u);
  // 10 is the first index past the end and gives 0, no bitmap. Types 2 and 9 are seven apart but
  // their ids, 13178 and 13200, are 22 apart, so an id cannot be had by adding the type to a base.
  EXPECT_EQ(CInputLiningInstrument::GetMarkBitmapId(10), 0u);
  EXPECT_EQ(CInputLiningInstrument::GetMarkBitmapId(2), 13178u);
}

TEST_F(InstrumentPage, TheMarkSizeIsStoredAndApplyRebuildsTheMarks)
{
  auto* pEtt = new CSmartPieceInstrument;
  pEtt->SetTempObj(&Site());
  pEtt->SetKeyData(m_pGauge->GetKey());
  pEtt->Make();
  // The link is needed both ways: the entity has the gauge's key before Make(), and the gauge gets
  // the entity's key so that its mark can be found again.
  m_pGauge->SetKeyEtt(pEtt->GetKey());
  Site().GetLtItem()->TakeLtEtt(pEtt, "gauge");

  m_user->SetText(IDC_INSTRUMENT_SIZE, "10");
  m_user->KillFocus(IDC_INSTRUMENT_SIZE);
  EXPECT_DOUBLE_EQ(Site().m_dInstrumentMarkSize, 10.0);
  // Text that is no number leaves the stored size at 10, and Apply then builds the mark with it.
  m_user->SetText(IDC_INSTRUMENT_SIZE, "big");
  m_user->KillFocus(IDC_INSTRUMENT_SIZE);
  EXPECT_DOUBLE_EQ(Site().m_dInstrumentMarkSize, 10.0);

  m_user->Click(IDC_BUTTON_APPLY);
  CVxRenderData data;
  pEtt->GetRenderData(data);
  CVector vMin, vMax;
  ASSERT_TRUE(data.GetExtent(vMin, vMax));
  // The width follows the stored size, and the mark is centred on the gauge: its middle height is
  // the z = 10 given in SetUp().
  EXPECT_NEAR(vMax.x - vMin.x, 10.0 * kInstrumentArmPerSize, 1e-9);
  EXPECT_NEAR((vMin.z + vMax.z) / 2, 10.0, 1e-9);
  Page().ExecuteActionAA();
  // The single entry also shows that neither the size edits nor Apply started a command.
  EXPECT_EQ(m_project.Journal(), std::vector<CString>{"StartAction 10053 \"Instrumentation\" 0"});
}

} // namespace
