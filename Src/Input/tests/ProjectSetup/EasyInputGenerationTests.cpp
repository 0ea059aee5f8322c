// The quick-input generation of a site from its record: the outline lines of each site kind, the
// levels of this run with their wales, and the supports of every level kind placed on them.
#include "InputTestProject.h"

#include "ProjectSetup/InputBaseComposition.h"

#include "Command/CmdEttPolyline.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
class EasyInput : public ::testing::Test
{
protected:
  void Open(LONG nTempType)
  {
    m_project.Page(12007).SetUsedFlag(TRUE);
    m_driver.emplace(m_project.Open(12007));
    Record().m_nTempType = nTempType;
    ASSERT_TRUE(m_driver->Check(IDC_COMPOSITION_WIZARD, 1));
    Record().m_dELTop = 10.0;
    Record().m_dDepth = 8.0;
    Record().m_dLength = 10.0;
    Record().m_dWidth = 8.0;
    Record().m_xyArrSppStep.RemoveAll();
  }
  void AddRecordLevel(double dSpacing, LONG nKind) { Record().m_xyArrSppStep.Add(CDPoint(dSpacing, nKind)); }
  CInputBaseComposition& Page() { return *m_project.Input().GetDialogAs<CInputBaseComposition>(12007); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  CKsarEasyBaseTempConst& Record() { return *Site().GetEasyBaseTempConst(); }
  // The outline lines under the line item, by name.
  std::vector<const CCmdEttPolyline*> Lines()
  {
    std::vector<const CCmdEttPolyline*> lines;
    for (CVxLtEntityItem* p = m_project.Orbent().GetLtLineItem()->GetChildItem(); p;
         p = p->GetNextSiblingItem())
      if (const auto* pLine = dynamic_cast<const CCmdEttPolyline*>(p))
        lines.push_back(pLine);
    return lines;
  }
  INT_PTR CountOf(VxEttKind kind)
  {
    CPtrArray etts;
    m_project.Manage().GetEttsOfKind(kind, etts);
    return etts.GetSize();
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project{1};
  std::optional<CDialogDriver> m_driver;
};

TEST_F(EasyInput, TheOutlineLinesFollowTheSiteKind)
{
  struct Case
  {
    LONG nTempType;
    std::vector<std::vector<CVector>> lines;
    BOOL bClosed;
  };
  const double z = 2.0;
  const Case cases[] = {
      {0, {{CVector(0, 5, z), CVector(0, -5, z)}}, FALSE},
      {1, {{CVector(-4, -5, z), CVector(-4, 5, z)}, {CVector(4, 5, z), CVector(4, -5, z)}}, FALSE},
      {2, {{CVector(-4, -5, z), CVector(-4, 5, z), CVector(4, 5, z), CVector(4, -5, z)}}, TRUE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nTempType);
    m_driver.reset();
    m_project.Orbent().GetLtLineItem()->DeleteChild();
    Open(c.nTempType);
    Page().GenerateEasyInput();
    const std::vector<const CCmdEttPolyline*> lines = Lines();
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t k = 0; k < lines.size(); ++k)
    {
      CString strName;
      strName.Format("굴착벽면Line_%d", static_cast<int>(k + 1));
      EXPECT_EQ(lines[k]->GetLtName(), strName);
      EXPECT_EQ(lines[k]->IsClosed(), c.bClosed);
      const CVectorArray& points = lines[k]->GetVectorArray();
      ASSERT_EQ(points.GetSize(), static_cast<INT_PTR>(c.lines[k].size()));
      for (INT_PTR i = 0; i < points.GetSize(); ++i)
        EXPECT_NEAR((points[i] - c.lines[k][static_cast<size_t>(i)]).GetLength(), 0.0, 1e-12);
    }
  }
}

TEST_F(EasyInput, LevelsLieBelowTheTopByTheSummedSpacingsAndARepeatAddsItsOwn)
{
  Open(1);
  AddRecordLevel(2.5, 0);
  AddRecordLevel(3.0, 0);
  Page().GenerateEasyInput();
  ASSERT_EQ(Site().GetSizeDataSppStep(), 2);
  EXPECT_DOUBLE_EQ(Site().GetDataSppStep(0)->GetElevation(), 7.5);
  EXPECT_DOUBLE_EQ(Site().GetDataSppStep(1)->GetElevation(), 4.5);
  EXPECT_EQ(CountOf(kEttKindSupportLevel), 2);
  Page().GenerateEasyInput();
  EXPECT_EQ(Site().GetSizeDataSppStep(), 4) << "a second run appends its own levels";
  EXPECT_EQ(CountOf(kEttKindSupportLevel), 4);
}

TEST_F(EasyInput, WithoutTheWizardNothingIsGenerated)
{
  Open(1);
  AddRecordLevel(2.5, 0);
  ASSERT_TRUE(m_driver->Check(IDC_COMPOSITION_WIZARD, 0));
  Page().GenerateEasyInput();
  EXPECT_EQ(Site().GetSizeDataSppStep(), 0);
  EXPECT_TRUE(Lines().empty());
}
} // namespace
