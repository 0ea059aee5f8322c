// The alignment's 3-D objects: the main line through the whole chain stations, the intersection-point
// polygon at the design elevation, the chain ticks with their station texts, a line without a chain
// step, and the import building them under the alignment item where rename and delete find them.
#include "AlignmentFixture.h"
#include "InputTestProject.h"

#include "ProjectSetup/AlignmentObjects.h"
#include "ProjectSetup/InputBaseLineInfo.h"

#include "Archive.h"
#include "Command/CmdEttLine.h"
#include "Command/CmdEttText.h"
#include "Command/OrbentStd.h"
#include "File.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "TempDir.h"
#include "VxEntityObj.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Builds the alignment's objects from a test line and compares the resulting tree with stations
// worked out from the line itself. The tree has the file on top, then its lines, then a group each
// for the main line, the intersection-point polygon and the chain. Child names are read in sibling
// order, so a comparison also fixes the order of the groups. The last test goes through the page,
// to show that the import builds the tree which rename and delete later search.
std::vector<CString> ChildNames(const CVxLtEntityItem& item)
{
  std::vector<CString> out;
  for (const CVxLtEntityItem* p = item.GetChildItem(); p; p = p->GetNextSiblingItem())
    out.push_back(p->GetLtName());
  return out;
}

bool SameVector(const CVector& a, const CVector& b)
{
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The chain group holds ticks and texts side by side; the cast picks out one type and keeps their
// order.
template <class T> std::vector<const T*> ChildrenOf(const CVxLtEntityItem& item)
{
  std::vector<const T*> out;
  for (const CVxLtEntityItem* p = item.GetChildItem(); p; p = p->GetNextSiblingItem())
    if (const T* t = dynamic_cast<const T*>(p))
      out.push_back(t);
  return out;
}

} // namespace

TEST(AlignmentObjects, MainLineIpPolygonAndChainTicksOfALine)
{
  // The test line runs from (0, 0) over the intersection point (100 m, 100 m) to (200 m, 0) with a
  // 20 m chain; the design profile rises from 10 m at station 0 by 1 %.
  std::unique_ptr<CLineInfoApp> pFile(MakeTestAlignment());
  const CLineInfo& line = *pFile->GetLine(0);
  CVxLtEntityItem root;
  CVxEntityObj* pGroup = MakeAlignmentObjects(root, *pFile, "road.lin");
  ASSERT_NE(pGroup, nullptr);
  EXPECT_EQ(ChildNames(root), std::vector<CString>{"road.lin"});
  ASSERT_EQ(ChildNames(*pGroup), std::vector<CString>{"본선"});
  const CVxLtEntityItem& lineGroup = *pGroup->GetChildItem();
  EXPECT_EQ(ChildNames(lineGroup), (std::vector<CString>{"본선형라인", "IP", "단위체인"}));

  // Counts the whole 20 m steps of the line. Stations 0 to n - 1 get a tick and a text, and
  // joining them takes n - 1 segments: with n = 12, the stations 0 to 220 m give 12 ticks and 11
  // segments.
  const int n = static_cast<int>((line.GetStationEpLine() - line.GetStationStt()) / 20000.0);
  const CVxLtEntityItem& main = *lineGroup.GetChildItem("본선형라인");
  const auto segments = ChildrenOf<CCmdEttLine>(main);
  ASSERT_EQ(static_cast<int>(segments.size()), n - 1);
  EXPECT_EQ(segments.front()->GetLtName(), "1");
  EXPECT_TRUE(SameVector(segments.front()->GetDrawColor(), CVector(1, 0, 0)));
  const CDPoint last = line.GetXyLine((n - 1) * 20000.0);
  // The line is stored in millimetres and the objects are in metres, hence the division by 1000
  // for position and elevation.
  EXPECT_NEAR(segments.back()->GetPointEnd().x, last.x / 1000.0, 1e-9);
  EXPECT_NEAR(segments.back()->GetPointEnd().z, line.GetElevationPlanEl((n - 1) * 20000.0) / 1000.0, 1e-9);

  const auto ip = ChildrenOf<CCmdEttLine>(*lineGroup.GetChildItem("IP"));
  ASSERT_EQ(ip.size(), 2u) << "BP to IP to EP";
  EXPECT_NEAR(ip[0]->GetPointEnd().x, 100.0, 1e-9);
  EXPECT_NEAR(ip[0]->GetPointEnd().y, 100.0, 1e-9);
  EXPECT_TRUE(SameVector(ip[0]->GetDrawColor(), CVector(0, 0, 0)));

  const CVxLtEntityItem& chain = *lineGroup.GetChildItem("단위체인");
  const auto ticks = ChildrenOf<CCmdEttLine>(chain);
  const auto texts = ChildrenOf<CCmdEttText>(chain);
  ASSERT_EQ(static_cast<int>(ticks.size()), n);
  ASSERT_EQ(static_cast<int>(texts.size()), n);
  // Entry 1 is the second station, one step from the start: 20 m with six decimals, used both as
  // text and as item name.
  EXPECT_EQ(texts[1]->GetText(), "20.000000");
  EXPECT_EQ(texts[1]->GetLtName(), "20.000000");
  EXPECT_EQ(texts[1]->GetHeight(), 3.0);
  EXPECT_NEAR((ticks[1]->GetPointStt() - ticks[1]->GetPointEnd()).GetLength(), 10.0, 1e-9);
}

TEST(AlignmentObjects, ALineWithoutAChainStepKeepsOnlyItsIpPolygon)
{
  std::unique_ptr<CLineInfoApp> pFile(MakeTestAlignment());
  // The number of stations comes from a division by this step. With 0 the main line and chain
  // groups still exist but stay empty.
  pFile->GetLine(0)->SetDrawStep(0.0);
  CVxLtEntityItem root;
  const CVxLtEntityItem& lineGroup = *MakeAlignmentObjects(root, *pFile, "road.lin")->GetChildItem();
  EXPECT_EQ(lineGroup.GetChildItem("본선형라인")->GetChildCount(), 0);
  EXPECT_EQ(lineGroup.GetChildItem("단위체인")->GetChildCount(), 0);
  EXPECT_EQ(lineGroup.GetChildItem("IP")->GetChildCount(), 2);
}

TEST(AlignmentObjects, TheImportBuildsThemWhereRenameAndDeleteFindTheLine)
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  ksar::test::TempDir dir;
  CInputTestProject project(1);
  CDialogDriver driver = project.Open(12003);
  ASSERT_TRUE(driver.Check(IDC_INPUT_SHOW_DETAIL, 1));
  auto& page = *project.Input().GetDialogAs<CInputBaseLineInfo>(12003);
  std::unique_ptr<CLineInfoApp> pFile(MakeTestAlignment());
  const CString strPath = dir.File("road.lin").c_str();
  {
    // The archive is declared after the file and so destroyed first: it flushes into the open
    // file, which then closes before the page reads it.
    CFile file;
    ASSERT_TRUE(file.Open(strPath, CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    pFile->Serialize(ar);
  }
  page.LoadLineFile(strPath);
  CVxLtEntityItem& alignment = *project.Orbent().GetFixedLt(OrbentFixedLt::Alignment);
  // The group takes the file name without its folder.
  ASSERT_EQ(ChildNames(alignment), std::vector<CString>{"road.lin"});
  EXPECT_EQ(ChildNames(*alignment.GetChildItem()), std::vector<CString>{"본선"});

  ASSERT_TRUE(driver.Click(IDC_LINEINFO_MODE_FILE));
  ASSERT_TRUE(driver.SetText(IDC_LINEINFO_NAME, "북측선"));
  // The edit is taken over when it loses the focus; setting the text alone is not enough.
  ASSERT_TRUE(driver.KillFocus(IDC_LINEINFO_NAME));
  EXPECT_EQ(ChildNames(*alignment.GetChildItem()), std::vector<CString>{"북측선"});

  // The delete asks first, so the answer must be waiting before the click.
  static_cast<CRecordingMessageBox*>(boxes.Get())->AddAnswer(IDYES);
  ASSERT_TRUE(driver.Click(IDC_LINEINFO_DELETE_LINE));
  EXPECT_EQ(project.Root().GetTalvaneSize(), 0);
  EXPECT_EQ(alignment.GetChildCount(), 0) << "the file's group goes with its last line";
}
