// The user-added detail drawings: their pages after the member kinds' and their sheet, fitted into the
// frame and centred, keeping the user's move, and safe with empty or unreadable files.
#include "Details/DetailSheetFixture.h"

#include "Details/PageDetail.h"
#include "GoldenExpect.h"
#include "Pages/FrameChecks.h"
#include "ProgramFolders.h"
#include "Site/SkedraDetailType.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using namespace ksar::test;

namespace
{
// A DXF file of the entities' group lines in the user's detail folder.
void WriteUserDxf(const CString& strName, const std::string& entities)
{
  std::ofstream out(std::string((GetUserDetailFolder() + strName).GetString()), std::ios::binary);
  out << "0\nSECTION\n2\nENTITIES\n" << entities << "0\nENDSEC\n0\nEOF\n";
}

std::string Line(int x0, int y0, int x1, int y1)
{
  CString text;
  text.Format("0\nLINE\n8\n0\n10\n%d\n20\n%d\n11\n%d\n21\n%d\n", x0, y0, x1, y1);
  return text.str();
}

struct UserDetailRig
{
  UserDetailRig()
  {
    SetUserDataFolder(dir.Path().string().c_str());
    h = MakeDetailSheetSet();
    h->set.GetUserAddingDxfPath(); // the folder, made on first use
  }
  ~UserDetailRig() { SetUserDataFolder(nullptr); }
  // Attaches the file to site 0 and rebuilds the pages; the page's number in the category.
  LONG Attach(const CString& strName)
  {
    h->set.AddUserAddingDrawing(strName, h->project.Site(0)->GetName());
    h->set.MakePageInfo();
    return FindDetailPage(*h, strName);
  }
  CKsarPageDetail& Part()
  {
    return *dynamic_cast<CKsarPageDetail*>(
        h->set.GetPageManage()->GetPage(h->set.GetIndexCategory(kCategoryDetail)));
  }
  TempDir dir;
  std::unique_ptr<CDrawingSetHarness> h;
};
} // namespace

TEST(UserDetailSheets, PagesFollowTheMemberKindsWithTheFilePath)
{
  UserDetailRig rig;
  WriteUserDxf("a.dxf", Line(0, 0, 100, 100));
  WriteUserDxf("b.dxf", Line(0, 0, 100, 100));
  rig.h->set.AddUserAddingDrawing("a.dxf", rig.h->project.Site(0)->GetName());
  const LONG k = rig.Attach("b.dxf");
  const LONG a = FindDetailPage(*rig.h, "a.dxf");
  ASSERT_GT(a, 0);
  EXPECT_EQ(k, a + 1);
  const CKsarPageInfo& page = *rig.h->set.GetPageInfoOrg(kCategoryDetail, k);
  EXPECT_EQ(page.m_nSubPage, 20); // after the nineteen member pages of site 0 and "a.dxf"
  EXPECT_EQ(page.m_nUser, 1);
  const CSkedraDetailType& detail = *rig.h->project.Site(0)->GetDetail(page.GetDetailPos(0));
  EXPECT_EQ(detail.m_nType, kDetailUserDetail);
  EXPECT_EQ(detail.m_nCount, 1);
  EXPECT_EQ(detail.m_strName, GetUserDetailFolder() + "b.dxf");
}

TEST(UserDetailSheets, AWideDrawingFillsTheFrameWidthCentredAndKeepsTheUsersMove)
{
  UserDetailRig rig;
  WriteUserDxf("wide.dxf", Line(0, 0, 2000, 0) + Line(0, 1000, 2000, 1000));
  const LONG k = rig.Attach("wide.dxf");
  const SDrawnPage page = DrawDetailPage(*rig.h, k);
  ExpectGolden("dumps/detail-user-drawing.dump", PageDumpText(page));
  const CMovableBlock* pBlock = FindBlock(page, 1800);
  ASSERT_NE(pBlock, nullptr);
  EXPECT_EQ(pBlock->strName, "사용자정의 상세도");
  const CDRect& r = pBlock->extent;
  // The room is the frame above the title block at 1/20: x 25..831 mm, y 100..584 mm, 806 x 484 mm,
  // less 40 mm: 766 x 444 mm. The 2 : 1 drawing is limited by the width: 766 x 383 mm, centred on
  // (428, 342) mm.
  const double S = 20.0;
  EXPECT_NEAR(r.right - r.left, 766.0 * S, 1e-6);
  EXPECT_NEAR(r.bottom - r.top, 383.0 * S, 1e-6);
  EXPECT_NEAR((r.left + r.right) / 2.0, 428.0 * S, 1e-6);
  EXPECT_NEAR((r.top + r.bottom) / 2.0, 342.0 * S, 1e-6);
  ExpectInsideFrameClearOfTitleBlock(page.canvas, S, "user drawing");

  COutMovePoint& record = *rig.h->set.GetMovePoint(rig.h->set.GetPageInfoOrg(kCategoryDetail, k)->m_nPage);
  ASSERT_TRUE(record.Select(1800, FALSE));
  record.MoveSelection(CDPoint(500.0, 0.0));
  const SDrawnPage moved = DrawDetailPage(*rig.h, k);
  EXPECT_NEAR(FindBlock(moved, 1800)->extent.left - r.left, 500.0, 1e-6);
}

TEST(UserDetailSheets, EmptyMissingOrDamagedFilesLeaveTheFrame)
{
  struct Case
  {
    const char* szName;
    const char* szBody; // null: no file at all
  };
  const Case cases[] = {{"empty.dxf", ""}, {"point.dxf", "0\nPOINT\n8\n0\n10\n5\n20\n5\n"}, {"gone.dxf", nullptr},
                        {"damaged.dxf", "0\nLINE\n10\nnot a number\n"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.szName);
    UserDetailRig rig;
    if (c.szBody)
      WriteUserDxf(c.szName, c.szBody);
    const LONG k = rig.Attach(c.szName);
    const SDrawnPage page = DrawDetailPage(*rig.h, k);
    EXPECT_GT(page.canvas.GetObjCount(), 0) << "the frame";
    for (const CMovableBlock& b : page.blocks)
      EXPECT_TRUE(std::isfinite(b.extent.left) && std::isfinite(b.extent.right)) << b.nId;
  }
}
