// The dumps of the first whole sheets on the seeded fixture (entities, block registrations and the
// progress reports), and of each shared table's main case.
#include "DrawingSetHarness.h"
#include "SetVariants.h"

#include "Dump/SkedraDump.h"
#include "Fabrication/VolumnBM.h"
#include "GoldenExpect.h"
#include "OutMovePoint.h"
#include "Pages/KsarPageInfo.h"
#include "Set/CategoryTitles.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Joins the progress reports, the registered blocks and the drawn entities into one text, so a
// golden fails when any of the three changes. k counts the pages of the category from 1.
CString PageDump(CDrawingSetHarness& h, const char* szCategory, LONG k)
{
  const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(szCategory, k);
  // A missing page gives a text of its own, so the golden comparison fails readably instead of a
  // null page being used.
  if (!pInfo)
    return "no page\n";
  CString progress;
  h.set.GetPageMng().SetProgressSink(
      [&](const CString& text, int percent)
      {
        CString line;
        line.Format("progress %d %s\n", percent, text.GetString());
        progress += line;
      });
  CSkedra canvas;
  h.set.DrawPageTo(pInfo->m_nPage, canvas, 0, nullptr);
  // The sink holds a reference to the local progress string, so it must be gone before this
  // function returns; a later draw would otherwise write to a dead string.
  h.set.GetPageMng().SetProgressSink(nullptr);
  CString blocks;
  // The blocks are read after DrawPageTo because drawing the page is what registers them.
  for (const CMovableBlock& b : h.set.GetMovePoint(pInfo->m_nPage)->GetBlocks())
  {
    CString line;
    line.Format("block %d %s %s %s %s %s\n", static_cast<int>(b.nId), b.strName.GetString(),
                DumpNumber(b.extent.left).GetString(), DumpNumber(b.extent.top).GetString(),
                DumpNumber(b.extent.right).GetString(), DumpNumber(b.extent.bottom).GetString());
    blocks += line;
  }
  return progress + blocks + DumpSkedra(canvas);
}

} // namespace

TEST(SheetDumps, FirstWholeSheetsMatchTheirGoldens)
{
  const auto h = MakeDrawingSetVariant("defaults");
  SeedReviewContent(*h);
  ExpectGolden("dumps/cover.dump", PageDump(*h, kCategoryContents, 1));
  ExpectGolden("dumps/contents-list.dump", PageDump(*h, kCategoryContents, 2));
  ExpectGolden("dumps/birdseye.dump", PageDump(*h, kCategoryCubicEffect, 1));
  // Pages count from 1 but the golden names from 0: page 1 is compared with material-0.dump and
  // page 4 with material-3.dump.
  for (LONG k = 1; k <= 4; ++k)
  {
    CString name;
    name.Format("dumps/material-%d.dump", static_cast<int>(k - 1));
    ExpectGolden(name.GetString(), PageDump(*h, kCategoryBM, k));
  }
}

TEST(SheetDumps, TableDrawersMatchTheirGoldens)
{
  CDrawingSetHarness h;
  h.project.Root().m_nUnitType = 0;
  h.set.RefreshDrawingContext();
  CVolumnBMArray rows;
  MakeFreshRows(rows, 3);
  rows.GetAt(0)->SetItem("강판", "300x245x6", 2, 0.3);
  rows.GetAt(0)->SetWeights(3.46, 2);
  // This row and the next have a length but a count of 0 and no weights set; a count of 0 prints
  // as an empty cell.
  rows.GetAt(1)->SetItem("절단", "T=6", 0, 1.1);
  rows.GetAt(2)->SetItem("용접", "6V", 0, 0.8);
  CSkedra bm;
  h.set.DrawBMTable(&bm, 0, 5, CDPoint(0, 0), rows, 1, "재료표", nullptr, 0);
  ExpectGolden("dumps/table-bm.dump", DumpSkedra(bm));
  CSkedra contents;
  h.set.MakePageInfo();
  h.set.SetDomContentsDefault(0);
  contents.SetScaleDim(1.0);
  h.set.DrawContentsTable(&contents, 0);
  ExpectGolden("dumps/table-contents.dump", DumpSkedra(contents));
}
