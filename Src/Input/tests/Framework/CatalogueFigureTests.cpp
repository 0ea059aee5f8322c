// The base page's figure of a selected catalogue section: the row found by the section's name in
// its kind's table (the last rows of a table included) drawn on the canvas, and nothing drawn for a
// missing section, canvas or name.
#include "InputTestProject.h"

#include "DrawingEntry.h"
#include "KsarInputBaseDlg.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "ProgramFolders.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Runs the page's section drawing against a real catalogue database and compares the logged call
// with a row number read straight from the tables. The page's tree selection is replaced by a beam
// the test owns, so a test sets a name or clears the selection flag instead of working a tree. The
// fixture ties page, project, canvas and call log together: SetUp links and opens them, and Draw
// empties the log, names the beam and returns what the page logged. The canvas keeps its objects
// from one Draw to the next, so a test that counts figures more than once clears it itself.
class CSectionPage : public CKsarInputBaseDlg
{
public:
  CSectionPage() : CKsarInputBaseDlg(39102) {}
  CDBMatBeam* GetBeamSelectTree() const override { return m_bSelected ? &m_beam : nullptr; }
  // Mutable because the const override above hands out a non-const pointer to it.
  mutable CDBMatBeam m_beam;
  bool m_bSelected = true;
};

class CatalogueFigure : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_page.SetParentStd(&m_project.Input());
    CKsarDBDefault& db = *m_project.Project().Catalogue().m_pDBDefault;
    // The database may already be open, so it is opened only when needed. A failed open leaves
    // SetUp at once, and the test body then does not run.
    if (!db.m_DBControl.IsOpenDB())
    {
      ASSERT_TRUE(db.m_DBControl.OpenDBFile(FindProgramFile("TempDBData.qndb")));
    }
    drawing_entry::SetTestLog(&m_log);
  }
  // The log is a member of the fixture, so its pointer is withdrawn before the fixture is
  // destroyed.
  void TearDown() override { drawing_entry::SetTestLog(nullptr); }
  // The highest row number of a table and its name.
  std::pair<LONG, CString> LastRow(const char* table)
  {
    CKsarDBDefault& db = *m_project.Project().Catalogue().m_pDBDefault;
    LONG nLast = -1;
    CString strName;
    // Tries every number up to 1999 instead of stopping at the first empty name, so a gap in the
    // numbering does not hide later rows. A table without names gives -1 and an empty name.
    for (LONG i = 0; i < 2000; ++i)
    {
      const CString name = db.ReadNameOfID(table, i, "Field2");
      if (!name.IsEmpty())
      {
        nLast = i;
        strName = name;
      }
    }
    return {nLast, strName};
  }
  std::vector<CDrawingEntryCall> Draw(const CString& strName)
  {
    m_log.clear();
    m_page.m_beam.m_strName = strName;
    m_page.DrawDataBase(&m_canvas);
    return m_log;
  }

  CInputTestProject m_project;
  CSectionPage m_page;
  CSkedra m_canvas;
  std::vector<CDrawingEntryCall> m_log;
};

TEST_F(CatalogueFigure, TheRowOfTheNameIsDrawnUpToTheLastRowOfEachTable)
{
  struct Case
  {
    const char* table;
    int nKind;
  };
  for (const Case& c :
       {Case{"HSteel", 0}, Case{"EqualAngles", 2}, Case{"UnequalAngles", 3}, Case{"Channels", 4}})
  {
    SCOPED_TRACE(c.table);
    const auto [nRow, strName] = LastRow(c.table);
    ASSERT_GE(nRow, 0);
    // The page gets only the name, so the name alone must lead back to the table's kind;
    // "Channels", for instance, must give 4.
    ASSERT_EQ(CKsarInputStd::ImportType(strName), c.nKind) << strName;
    m_canvas.ClearEtt();
    EXPECT_EQ(Draw(strName),
              (std::vector<CDrawingEntryCall>{
                  {"DrawCatalogueSection", {double(c.nKind), double(nRow), -1, 1, 0, 1}, {}}}));
    EXPECT_GT(m_canvas.GetObjCount(), 0) << "the section's figure is drawn";
  }
}

// The type pages' and the material page's figures: each logs its call and draws the row's figure; a
// null canvas only logs.
TEST_F(CatalogueFigure, TypePageFiguresDrawTheirRow)
{
  CKsarDBDataStd* pDB = &m_project.Project().Catalogue();
  using Draw = std::function<void(CSkedra*)>;
  struct Case
  {
    const char* name;
    Draw draw;
  };
  const Case cases[] = {
      {"DrawDataBaseHSteel",
       [&](CSkedra* c) { drawing_entry::DrawDataBaseHSteel(nullptr, nullptr, pDB, c, 0, 1); }},
      {"DrawDataBaseISteel",
       [&](CSkedra* c) { drawing_entry::DrawDataBaseISteel(nullptr, nullptr, pDB, c, 1); }},
      {"DrawDataBaseLSteel",
       [&](CSkedra* c) { drawing_entry::DrawDataBaseLSteel(nullptr, nullptr, pDB, c, 1, 1); }},
      {"DrawDataBaseCSteel",
       [&](CSkedra* c) { drawing_entry::DrawDataBaseCSteel(nullptr, nullptr, pDB, c, 1); }},
      {"DrawSheetPile", [&](CSkedra* c) { drawing_entry::DrawSheetPile(nullptr, nullptr, pDB, c, 1); }},
      {"DrawDataBaseOSteel",
       [&](CSkedra* c) { drawing_entry::DrawDataBaseOSteel(nullptr, nullptr, pDB, c, 1, 0); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_log.clear();
    // A fresh canvas for each case, so the object count below comes from this case's figure alone.
    CSkedra canvas;
    c.draw(&canvas);
    c.draw(nullptr);
    EXPECT_GT(canvas.GetObjCount(), 0);
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_EQ(m_log[0].strName, c.name);
    EXPECT_EQ(m_log[1], m_log[0]);
  }
}

TEST_F(CatalogueFigure, NothingIsDrawnWithoutASectionACanvasOrAKnownName)
{
  // A name the catalogue does hold, so the later checks stay empty because of the missing
  // selection or canvas and not because of an unknown name.
  const auto [nRow, strName] = LastRow("HSteel");
  ASSERT_GE(nRow, 0);
  EXPECT_TRUE(Draw("H-1x1x1x1").empty()) << "a name the table does not hold";
  EXPECT_EQ(m_canvas.GetObjCount(), 0);
  EXPECT_TRUE(Draw("").empty());
  m_page.m_bSelected = false;
  EXPECT_TRUE(Draw(strName).empty()) << "no section selected";
  m_page.m_bSelected = true;
  // Draw would pass the fixture's canvas, so the name is set by hand here; the log is still empty
  // from the Draw before.
  m_page.m_beam.m_strName = strName;
  m_page.DrawDataBase(nullptr);
  EXPECT_TRUE(m_log.empty()) << "no canvas";
}
} // namespace
