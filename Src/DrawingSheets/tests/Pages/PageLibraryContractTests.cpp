// The page-library calls the drawing set is written against, under the spellings the sheets use: the
// set's base, its page manager and parts, the sheet border and the movable-block record. Each call is
// made once with the argument forms the sheets pass; a spelling that went missing from its layer fails
// to compile here.
#include "DrawingSetHarness.h"

#include "DrawPage.h"
#include "DrawPageMng.h"
#include "DrawStd.h"
#include "DrawZoraz.h"
#include "OutMovePoint.h"
#include "PageSink.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

using namespace ksar::test;

TEST(PageLibraryContract, TheSetsBaseItsPartsTheBorderAndTheBlockRecord)
{
  CDrawingSetHarness h;
  h.project.Site(0)->AddDataSppStep("")->SetStep(0);
  h.set.MakePageInfo();
  CDrawStd& base = h.set;
  ASSERT_GT(base.GetTotalPage(), 0);
  base.m_nCurPage = 1;
  // The page canvas exists while the page is drawn (DrawPageTo makes the target page 1's).
  CSkedra target;
  ASSERT_TRUE(base.DrawPageTo(1, target, 0));
  EXPECT_EQ(base.GetSkedra(1), nullptr);
  CSkedra* pPage = &target;
  EXPECT_GT(base.GetCnvPage(1), 0);
  EXPECT_GE(base.GetCnvSubPage(1), 0);
  base.SetModifiedAll(FALSE);

  CDrawPageMng& mng = base.GetPageMng();
  ASSERT_GT(mng.GetPagePartSize(), 0);
  EXPECT_NE(mng.GetPage(0), nullptr);
  EXPECT_EQ(mng.GetPage(mng.GetPagePartSize()), nullptr);
  mng.SetProgressData("도각 출력 중...", 0);
  mng.SetPageModifyAll();

  CDrawZoraz& zoraz = base.GetZoraz();
  CSkedra child(pPage);
  zoraz.Add(&child, 1, 100.0, CString(), "KS-", "제목", 0, CString(), TRUE);
  zoraz.AddTitle(&child, CString(), "제목", FALSE);
  zoraz.SetMivarExtendedData("사업", "가시설1", "설계", "시공", "현장", CString());
  EXPECT_GT(child.GetObjCount(), 0);

  COutMovePoint* pRecord = base.GetMovePoint(1);
  ASSERT_NE(pRecord, nullptr);
  EXPECT_EQ(pRecord->GetPoint(7).x, 0.0);
  CSkedra block(pPage);
  block.Rectangle(0.0, 0.0, 100.0, 50.0);
  pRecord->AddMPE(&block, CDRect(0.0, 0.0, 100.0, 50.0), 7, "block", 0, 0);
  EXPECT_EQ(pRecord->GetBlocks().size(), 1u);

  CRecordingPageSink sink;
  CDWordArray pages;
  pages.Add(1);
  base.MakeTotalDomPage(sink, &pages);
  EXPECT_EQ(sink.GetPages().size(), 1u);

  // A part added to a manager of its own, counted and removed with the others.
  CDrawPageMng own;
  CDrawPage* pPart = own.AddOnePage(new CDrawPage, "부분", nullptr);
  ASSERT_NE(pPart, nullptr);
  EXPECT_EQ(own.GetPage(0), pPart);
  EXPECT_EQ(pPart->CountPages(), 0);
  own.ResetAll();
  EXPECT_EQ(own.GetPagePartSize(), 0);
}
