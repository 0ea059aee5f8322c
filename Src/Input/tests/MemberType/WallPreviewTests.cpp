// The previews of the retaining-wall and wale-bracket pages through the drawing seam: the sample
// excavation's six sides and the sample piece from the type's spacing, the name and title texts at
// the dimension scale's offsets, "SheetPile.dxf" for a sheet-pile type, the bracket detail at scale
// 10; and the wall pictures made at build time (the sheet-pile drawing and the grouting pictures).
#include "TypeListFixture.h"

#include "MemberType/Grouting/GroutingPictures.h"
#include "MemberType/Wall/InputDefBogeoli.h"
#include "MemberType/Wall/InputDefRetainingWall.h"

#include "DrawingEntry.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Dump/SkedraDump.h"
#include "DxfReader.h"
#include "ProgramFolders.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"
#include "TestFiles.h"

#include <algorithm>

namespace
{
class WallPreview : public TypePageTest
{
protected:
  // Opens the page, creates a small view and hands it over. This is not done in SetUp because the
  // tests need different pages; each must call it before Draw().
  void Show(UINT nMenuId)
  {
    OpenPage(nMenuId);
    ASSERT_TRUE(m_view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
    m_view.ShowWindow(SW_SHOW);
    Page().SetView(&m_view);
  }
  // m_view belongs to this class and is destroyed before the base's project, so the page must let
  // go of it here or it would keep a pointer to a dead view.
  void TearDown() override
  {
    // The menu id stays 0 until a page has been opened; without one there is no page to detach.
    if (m_nMenuId != 0)
      Page().SetView(nullptr);
    drawing_entry::SetTestLog(nullptr);
  }
  // Records the drawing calls of one redraw. The log is a local, so the seam's pointer to it is
  // cleared again before returning.
  std::vector<CDrawingEntryCall> Draw()
  {
    std::vector<CDrawingEntryCall> log;
    drawing_entry::SetTestLog(&log);
    Page().DrawInputSkedraView(TRUE);
    drawing_entry::SetTestLog(nullptr);
    return log;
  }
  CInputDefRetainingWall& Wall() { return static_cast<CInputDefRetainingWall&>(Page()); }

  CSkedraGLView m_view;
};

TEST_F(WallPreview, TheSampleExcavationIsWalledSideBySideAndThePieceFollowsTheSpacing)
{
  Show(12069);
  CKsarDBRetainingWall& wall = *Wall().Current();
  // The record is changed directly and the grid is not reloaded, so the preview has to read the
  // type at the moment it draws.
  wall.m_nWallKind = 1;
  wall.m_dSpace = 1.5;
  // The log keeps all numbers as doubles, so the type index is converted for the comparison.
  const double t = static_cast<double>(Page().List().GetCurrent());
  const std::vector<CDrawingEntryCall> log = Draw();
  std::vector<CDrawingEntryCall> plans;
  // The filter keeps the order of the calls, so entries 0 to 5 are the sides and entry 6 is the
  // sample piece.
  std::copy_if(log.begin(), log.end(), std::back_inserter(plans),
               [](const CDrawingEntryCall& c) { return c.strName == "DrawSoilWallPlan"; });
  ASSERT_EQ(plans.size(), 7u) << "six sides and the sample piece";
  // The second side runs from (-6449.5381, 0) to (-10294.3137, -5562.6687).
  const std::vector<double>& side = plans[1].numbers;
  EXPECT_EQ(side[0], 0);
  EXPECT_EQ(side[1], t);
  EXPECT_DOUBLE_EQ(side[2], -6449.5381);
  EXPECT_DOUBLE_EQ(side[5], -5562.6687);
  // Indexes 2 to 5 hold the two end points, and 6 and 7 the direction between them. Its squared
  // length is compared with a tolerance because the division leaves rounding errors.
  EXPECT_NEAR(side[6] * side[6] + side[7] * side[7], 1.0, 1e-12) << "a unit direction";
  EXPECT_EQ(std::vector<double>(side.begin() + 8, side.end()),
            (std::vector<double>{0, 1.0, 0, 0, 0, 0, 1, 0}));
  // The last side closes the hexagon at the origin.
  EXPECT_DOUBLE_EQ(plans[5].numbers[4], 0);
  EXPECT_DOUBLE_EQ(plans[5].numbers[5], 0);
  const std::vector<double>& piece = plans[6].numbers;
  // The spacing of 1.5 becomes 1500 along x: from -5000 to -3500, with a rise of 400 from -2600 to
  // -2200. The length is about 1552.4, which gives a direction of roughly (0.966, 0.258).
  EXPECT_EQ(std::vector<double>(piece.begin() + 2, piece.begin() + 8),
            (std::vector<double>{-5000, -2600, -3500, -2200, 1500 / std::hypot(1500.0, 400.0),
                                 400 / std::hypot(1500.0, 400.0)}));
  // Compared with the sides, the first number is 1 instead of 0 and the scale 2 instead of 1.
  EXPECT_EQ(std::vector<double>(piece.begin() + 8, piece.end()),
            (std::vector<double>{1, 2.0, 0, 0, 1, 0, 1, 0}))
      << "a concrete earth wall's piece at scale 2";
  ASSERT_TRUE(std::any_of(log.begin(), log.end(),
                          [](const CDrawingEntryCall& c) { return c.strName == "DrawExcelSoilWall"; }));
  // The name stays where it was written, the title moves with the text canvas by -35 k.
  const double k = m_view.GetSkedra()->GetScaleDim();
  const CString strDump = DumpSkedra(*m_view.GetSkedra());
  EXPECT_NE(strDump.Find(wall.m_strName), -1) << strDump.GetString();
  EXPECT_NE(strDump.Find("흙막이벽 단면상세"), -1);
  CString strTitleY;
  // Together the offsets give -2600 - 15 k; a k of 10, for example, puts the title at -2750.
  // DumpNumber writes the value as the dump does, so that it can be searched for as text.
  strTitleY = DumpNumber(-2600 + 20 * k - 35 * k);
  EXPECT_NE(strDump.Find(strTitleY), -1) << strTitleY.GetString();
}

TEST_F(WallPreview, ASheetPileTypeShowsTheSheetPileDrawing)
{
  Show(12069);
  Wall().Current()->m_nWallKind = 6;
  const std::vector<CDrawingEntryCall> log = Draw();
  // The wall's own section drawing must not appear for this kind, the opposite of what the
  // concrete wall requires above.
  EXPECT_TRUE(std::none_of(log.begin(), log.end(),
                           [](const CDrawingEntryCall& c) { return c.strName == "DrawExcelSoilWall"; }));
  const CString strDump = DumpSkedra(*m_view.GetSkedra());
  // The quotes are part of the search, so only a text that is exactly B fits, not a B inside a
  // longer text.
  EXPECT_NE(strDump.Find("\"B\""), -1) << "the drawing's dimension letters";
}

TEST_F(WallPreview, TheBracketDetailIsDrawnAtScaleTen)
{
  Show(12072);
  const std::vector<CDrawingEntryCall> log = Draw();
  const std::vector<CDrawingEntryCall> expected = {
      {"DrawSanseBogeoli", {static_cast<double>(Page().List().GetCurrent()), 1.0, 0}, {}}};
  // The whole log is compared, so any further recorded drawing call would fail as well.
  EXPECT_EQ(log, expected);
  EXPECT_DOUBLE_EQ(m_view.GetSkedra()->GetScaleDim(), 10.0);
  EXPECT_FALSE(DumpSkedra(*m_view.GetSkedra()).IsEmpty());
}

TEST(WallPictures, TheSheetPileDrawingAndTheGroutingPicturesAreMadeAtBuildTime)
{
  const CString strPath = FindProgramFile("dxf\\SheetPile.dxf");
  ASSERT_FALSE(strPath.IsEmpty());
  const CDxfDocument doc = ReadDxfFile(strPath);
  std::size_t nTexts = 0;
  for (const CDxfEntity& e : doc.m_entities)
    nTexts += e.m_strType == "TEXT" || e.m_strType == "MTEXT" ? 1 : 0;
  EXPECT_EQ(nTexts, 3u) << "B, H and t";
  EXPECT_GE(doc.m_entities.size(), 10u);
  for (int i = 0; i < kGroutingMethodCount; ++i)
    for (UINT nID : {kGroutingSchematicBitmaps[i], kGroutingFeatureBitmaps[i]})
    {
      if (nID == 0)
        continue;
      CString strName;
      strName.Format("res\\bitmap\\%u.png", nID);
      SCOPED_TRACE(strName.GetString());
      const CString strPicture = FindProgramFile(strName);
      ASSERT_FALSE(strPicture.IsEmpty());
      const std::string bytes = ksar::test::ReadAll(strPicture.GetString());
      ASSERT_GT(bytes.size(), 600u) << "not a blank picture";
      // A PNG file begins with the byte 0x89, which is not a letter, so the readable part of its
      // signature starts at index 1.
      EXPECT_EQ(bytes.substr(1, 3), "PNG");
      // The header's size: 160 × 170.
      const auto be32 = [&](std::size_t at)
      {
        // Each byte passes through unsigned char first, because char may be signed. The width 160
        // is the byte 0xA0, which would otherwise become -96 and fill the upper bits. The highest
        // byte comes first in the file.
        return (static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 24) |
               (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
               (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 3]));
      };
      // The width starts at 16, after the 8-byte signature and the 4-byte length and 4-byte type
      // of the first chunk; the height follows at 20. The size check above keeps these reads
      // inside the data.
      EXPECT_EQ(be32(16), 160u);
      EXPECT_EQ(be32(20), 170u);
    }
}
} // namespace
