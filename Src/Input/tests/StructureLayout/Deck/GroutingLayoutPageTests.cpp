// The grouting page: the four site settings with their checks, the selected zones rebuilt once,
// the warning without a target, and the commands run on the page's own site.
#include "DeckFixture.h"
#include "InputTestProject.h"

#include "ProjectSetup/PickedEntities.h"
#include "StructureLayout/Deck/InputLiningGrouting.h"

#include "Command/CmdManage.h"
#include "Commands/ExcavationWallPiece.h"
#include "Commands/GroutingEntity.h"
#include "Earthwork/KsarGrouting.h"
#include "MessageBox.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace ksar::test;

namespace
{

// Opens the page on a site that has just its tree. The tests add zones and faces afterwards, which
// works because Apply goes by the selection at the moment of the click.
class GroutingLayoutPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The tree must exist before AddZone() and AddFace() hang their entities under its root item.
    AddSiteTree(m_project, Site());
    m_user.emplace(m_project.Open(12040));
    m_project.ClearJournal();
  }
  CInputLiningGrouting& Page() { return *m_project.Input().GetDialogAs<CInputLiningGrouting>(12040); }
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  // A zone with its entity, and a face that knows it (bOwnZone) or not.
  CSmartBeamGrouting* AddZone()
  {
    CKsarGrouting* pZone = Site().AddGrouting();
    auto* pEtt = new CSmartBeamGrouting;
    // The entity reaches its zone through the site and the key, so both are set before Make().
    pEtt->SetTempObj(&Site());
    pEtt->SetKeyData(pZone->GetKey());
    pEtt->Make();
    Site().GetLtItem()->TakeLtEtt(pEtt, "zone");
    return pEtt;
  }
  // strKeyZone is the key of the zone's entity, not of its data object; an empty key gives a face
  // without a zone.
  CSmartPieceExcavationWall* AddFace(const CString& strKeyZone)
  {
    auto* pFace = new CSmartPieceExcavationWall;
    pFace->SetKeyEttGrouting(strKeyZone);
    Site().GetLtItem()->TakeLtEtt(pFace, "face");
    return pFace;
  }
  // The page takes a value over when the field loses focus, so setting the text alone is not
  // enough to store it.
  void Edit(UINT nID, const CString& text)
  {
    m_user->SetText(nID, text);
    m_user->KillFocus(nID);
  }

  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
};

TEST_F(GroutingLayoutPage, ANewSiteShowsItsDefaultsAndCountsAreWholeAndNotNegative)
{
  EXPECT_DOUBLE_EQ(Page().m_dUpper, 0.5);
  EXPECT_DOUBLE_EQ(Page().m_dLower, 0.5);
  EXPECT_DOUBLE_EQ(Page().m_dLeft, 0.0);
  EXPECT_DOUBLE_EQ(Page().m_dRight, 0.0);

  // Counts are cut, not rounded: 2.7 becomes 2. The single message checked below shows that this
  // happens silently, while -1 is stored as 0 with a message.
  Edit(IDC_GROUTING_LEFT, "2.7");
  EXPECT_EQ(Site().GetGroutingAddLeft(), 2);
  Edit(IDC_GROUTING_RIGHT, "-1");
  EXPECT_EQ(Site().GetGroutingAddRight(), 0);
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{CInputLiningGrouting::kNegativeCount});
  // Text that is no number leaves the stored 0.5 alone. Lengths keep their fraction, unlike the
  // counts, as 1.25 shows below.
  Edit(IDC_GROUTING_UPPER, "abc");
  EXPECT_DOUBLE_EQ(Site().GetGroutingProtrusionWater(), 0.5);
  m_user->SetText(IDC_GROUTING_UPPER, "0.5"); // the user mends the refused entry
  Edit(IDC_GROUTING_LOWER, "1.25");
  EXPECT_DOUBLE_EQ(Site().GetGroutingUnderDepthStone(), 1.25);
}

TEST_F(GroutingLayoutPage, AFaceAndItsOwnZoneRebuildTheZoneOnce)
{
  CSmartBeamGrouting* pZoneEtt = AddZone();
  CSmartPieceExcavationWall* pFace = AddFace(pZoneEtt->GetKey());
  Edit(IDC_GROUTING_LEFT, "3");
  // Both selected entities lead to the same zone, the face through its stored key and the zone
  // entity directly, so Apply meets one target twice.
  pFace->SetSelection(TRUE);
  pZoneEtt->SetSelection(TRUE);
  m_user->Click(IDC_BUTTON_APPLY);
  EXPECT_TRUE(Boxes().Texts().empty());
  const CKsarGrouting* pZone = pZoneEtt->GetGrouting();
  EXPECT_EQ(pZone->GetAddLeft(), 3);
  EXPECT_DOUBLE_EQ(pZone->GetProtrusionWater(), 0.5);
  EXPECT_EQ(pZoneEtt->GetKeyExcvWall(), pFace->GetKey()) << "the face reached first names the zone's face";
}

TEST_F(GroutingLayoutPage, AFaceWithoutAZoneAloneGivesTheWarning)
{
  CSmartPieceExcavationWall* pFace = AddFace(CString());
  // The selection is not empty, but its one face has an empty zone key, so Apply finds nothing to
  // rebuild.
  pFace->SetSelection(TRUE);
  m_user->Click(IDC_BUTTON_APPLY);
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{CInputLiningGrouting::kNoTarget});
}

TEST_F(GroutingLayoutPage, TheCommandsRunOnThePagesSite)
{
  Manage().SetTemp(m_project.Root().GetTempObj(1));
  Page().ExecuteActionAA();
  EXPECT_EQ(Manage().GetTemp(), &Site());
  // The other site is set again because the first command has already moved the manager to the
  // page's site; without this the second check would prove nothing.
  Manage().SetTemp(m_project.Root().GetTempObj(1));
  Page().ExecuteActionBB();
  EXPECT_EQ(Manage().GetTemp(), &Site());
  EXPECT_EQ(m_project.Journal(), (std::vector<CString>{"StartAction 10084 \"AA 그라우팅\" 0",
                                                       "StartAction 10094 \"BB 그라우팅\" 0"}));
}

} // namespace
