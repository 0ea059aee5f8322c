// The golden dumps of the figures: each figure's canvas against its reviewed dump, nothing dropped as
// non-finite, and nothing written into the catalogue or the project while drawing.
#include "AnchorFigureList.h"
#include "AnchorDetailFigureList.h"
#include "NailBoltFigureList.h"
#include "RakerFigureList.h"
#include "TieCableFigureList.h"
#include "SpliceFigureList.h"
#include "StrutConnectionFigureList.h"
#include "WallFigureList.h"
#include "DeckDetailFigureList.h"
#include "CatalogueFigures.h"
#include "DeckFigureList.h"
#include "WallDetailFigureList.h"
#include "DrawingPurity.h"
#include "DumpGolden.h"
#include "EarthworkFigures.h"
#include "EntryFigures.h"
#include "StrutFigures.h"
#include "SectionFigures.h"
#include "StageFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Arrays/DPointArray.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ksar::test;

TEST(FigureGoldens, EveryFigureMatchesItsDump)
{
  // One entry object serves the whole list, so anything a figure leaves in it is carried into the
  // next one. A dump can therefore change when figures are reordered.
  CKsarDBDrawStd std;
  for (const CEntryFigure& figure : EntryFigures())
  {
    SCOPED_TRACE(figure.pszName);
    const CSkedra dom = DrawEntryFigure(std, figure);
    // An empty canvas could still agree with an empty reference, so a figure must draw at least
    // one object whatever its dump says.
    EXPECT_GT(dom.GetObjCount(), 0);
    // Entities with non-finite coordinates are dropped by the canvas and would simply be absent
    // from the dump. The counter reports them directly.
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, CatalogueFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : CatalogueFigures())
  {
    SCOPED_TRACE(figure.pszName);
    // The entry object comes from the figure list's own accessor. A default-built one, as used in
    // the test above, has no data root and no catalogue.
    const CSkedra dom = DrawEntryFigure(CatalogueDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, StrutFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : StrutFigures())
  {
    SCOPED_TRACE(figure.pszName);
    const CSkedra dom = DrawEntryFigure(StrutDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, DeckFiguresMatchTheirDumps)
{
  CKsarDBDrawStd std;
  for (const CEntryFigure& figure : DeckFigures())
  {
    SCOPED_TRACE(figure.pszName);
    // These figures have their own drawing function in place of DrawEntryFigure, so the canvas
    // setup to look at when a dump changes is the one in there.
    const CSkedra dom = DrawDeckFigure(std, figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, DeckSectionFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : DeckSectionFigures())
  {
    SCOPED_TRACE(figure.pszName);
    // Here both the drawing function and the entry object belong to the list, unlike the deck
    // figures above, which use a default-built entry object.
    const CSkedra dom = DrawDeckSectionFigure(DeckSectionDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, SectionFiguresMatchTheirDumps)
{
  // The list is copied so that the second one can be appended without touching the shared
  // original.
  std::vector<CEntryFigure> figures = SectionFigures();
  // begin() and end() come from two separate calls, which is valid only as long as
  // CrossSectionFigures returns a reference to one and the same list. Returned by value, the two
  // iterators would belong to different vectors.
  figures.insert(figures.end(), CrossSectionFigures().begin(), CrossSectionFigures().end());
  for (const CEntryFigure& figure : figures)
  {
    SCOPED_TRACE(figure.pszName);
    const CSkedra dom = DrawEntryFigure(SectionDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, EarthworkFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : EarthworkFigures())
  {
    SCOPED_TRACE(figure.pszName);
    // The list's own accessor supplies the entry object, but the canvas is still prepared by
    // DrawEntryFigure, with dimension scale 10 and environment 4.
    const CSkedra dom = DrawEntryFigure(EarthworkDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, FiguresLeaveTheCatalogueAndTheProjectUnchanged)
{
  CTinyProject project;
  // The project is filled before the entry object is built on it, and before the comparison
  // starts, so that filling it does not count as a change.
  project.Populate();
  CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  ExpectDrawingLeavesDataUnchanged(project,
                                   [&]
                                   {
                                     // The canvases are thrown away: what counts here is the state
                                     // of the project and its catalogue before and after. The
                                     // entry object is tied to the project, so a write made while
                                     // drawing would land in the data being compared.
                                     for (const CEntryFigure& figure : EntryFigures())
                                       DrawEntryFigure(std, figure);
                                     // The catalogue figures on the project's own section database.
                                     for (const CEntryFigure& figure : CatalogueFigures())
                                       DrawEntryFigure(std, figure);
                                     // These receive nothing that is checked; they are there
                                     // because the DrawJack call takes them.
                                     CDPoint far1, far2;
                                     CDPointArray bolts;
                                     CSkedra dom;
                                     std.m_pDrawDBData->DrawJack(&dom, 0, {0, -150}, {0, 150}, {1, 0}, 300, 0,
                                                                 far1, far2, bolts, 20, 15, 1.0, 0.0, 1, 1);
                                   });
}

TEST(FigureGoldens, AMismatchWritesTheOutputBesideTheReference)
{
  TempDir dir;
  // The reference is given a text that no dump can equal, so the comparison has to take its
  // failing path.
  WriteAll(dir.Path() / "figure.dump", "not the dump\n");
  CSkedra dom;
  // -0.0001 rounds to zero at three decimals and would print with a minus sign. Rounding noise on
  // either side of zero must give the same text, or goldens would differ for equal drawings.
  dom.LineTo(0, 0, 10, -0.0001);
  // This form returns its result, so a mismatch can be examined here without failing the test.
  const GoldenResult result = CompareDumpGolden(dir.Path().string(), "figure", dom);
  EXPECT_FALSE(result.bMatches);
  // The new output gets its own name, so the reference is not overwritten by a failing comparison.
  const std::filesystem::path out = dir.Path() / "figure.out.dump";
  ASSERT_TRUE(std::filesystem::exists(out));
  const std::string written = ReadAll(out);
  EXPECT_EQ(written, DumpSkedra(dom).str());
  EXPECT_EQ(written.find("-0.000"), std::string::npos);
  // The output, once promoted, matches.
  std::filesystem::rename(out, dir.Path() / "figure.dump");
  // The rename replaced the old reference. The match shows that the file written on failure can be
  // used as the new golden without editing.
  EXPECT_TRUE(CompareDumpGolden(dir.Path().string(), "figure", dom).bMatches);
}

TEST(FigureGoldens, AnchorFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : AnchorFigures())
  {
    SCOPED_TRACE(figure.pszName);
    // The anchor detail sheets further down use the same accessor, so a change to the data behind
    // it can alter both sets of dumps.
    const CSkedra dom = DrawEntryFigure(AnchorDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, NailBoltFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : NailBoltFigures())
  {
    SCOPED_TRACE(figure.pszName);
    const CSkedra dom = DrawEntryFigure(NailBoltDrawStd(), figure);
    // EXPECT records a failure and continues, so one run reports all figures that differ, and the
    // dump is compared even if this count is wrong.
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, RakerFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : RakerFigures())
  {
    SCOPED_TRACE(figure.pszName);
    const CSkedra dom = DrawEntryFigure(RakerDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    // The dump is found by the figure's name alone, with no mention of the list, so names have to
    // be unique across all the lists and not just within one.
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, TieCableFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : TieCableFigures())
  {
    // The trace lasts until the end of this pass through the loop, so a failure inside the drawing
    // function is reported with the figure's name too.
    SCOPED_TRACE(figure.pszName);
    const CSkedra dom = DrawEntryFigure(TieCableDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, SpliceFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : SpliceFigures())
  {
    SCOPED_TRACE(figure.pszName);
    const CSkedra dom = DrawEntryFigure(SpliceDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, StrutConnectionFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : StrutConnectionFigures())
  {
    SCOPED_TRACE(figure.pszName);
    // The canvas is const from here on, so the checks and the dump see exactly what the figure
    // left.
    const CSkedra dom = DrawEntryFigure(StrutConnectionDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, AnchorDetailSheetsMatchTheirDumps)
{
  for (const CEntryFigure& figure : AnchorDetailFigures())
  {
    SCOPED_TRACE(figure.pszName);
    // Drawn through the accessor of the anchor figures, not one of their own.
    const CSkedra dom = DrawEntryFigure(AnchorDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, WallFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : WallFigureList())
  {
    SCOPED_TRACE(figure.pszName);
    const CSkedra dom = DrawEntryFigure(WallFigureDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, DeckDetailsMatchTheirDumps)
{
  for (const CEntryFigure& figure : DeckDetailFigures())
  {
    SCOPED_TRACE(figure.pszName);
    // Unlike the two deck lists above, the deck details go through DrawEntryFigure and so start at
    // its scale and environment.
    const CSkedra dom = DrawEntryFigure(DeckDetailDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, WallDetailFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : WallDetailFigureList())
  {
    SCOPED_TRACE(figure.pszName);
    // The wall details have a different accessor from the wall figures, so the data for one list
    // can be changed without touching the other.
    const CSkedra dom = DrawEntryFigure(WallDetailDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(FigureGoldens, StageFiguresMatchTheirDumps)
{
  for (const CEntryFigure& figure : StageFigures())
  {
    SCOPED_TRACE(figure.pszName);
    // The stage figures have a drawing function of their own, so the settings of DrawEntryFigure
    // should not be assumed for them.
    const CSkedra dom = DrawStageFigure(StageDrawStd(), figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}
