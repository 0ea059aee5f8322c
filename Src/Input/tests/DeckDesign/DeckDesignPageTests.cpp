// The deck design page headless on the two-deck example section: the row order every tab and
// handler shares, the edit reactions, the ultimate-capacity controls, the recommended data only for
// unset decks, the calculate buttons and the verdicts of the deck-plate and girder rows.
#include "DeckDesign/InputFemBokgong.h"

#include "DeckDesign/DeckDesignRows.h"
#include "InputTestProject.h"

#include "Fixture/DeckRun.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "DBControl.h"
#include "Deck/KsarCalcBokgong.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Driver/KsarCalcStd.h"
#include "Grid/GridDriver.h"
#include "MemberType/Popup/TickSelectGrid.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Site/KsarObj.h"

#include "ArchiveBytes.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// Opens the deck page on a section with two decks and compares what its grid shows with the deck
// records and with a separate run of the calculation driver. Tests change records or type into
// cells, then read the grid, the records or the recorded message boxes. A record changed behind
// the page's back appears only after the grid is built again, which the tests force by switching
// to another tab and back. Expected rows come from GetDeckDesignRows, and data row i lies in grid
// row HeaderRows() + i.
class DeckDesignPage : public ::testing::Test
{
protected:
  DeckDesignPage()
  {
    // Both decks as a visit of the page leaves them: the total weight set.
    for (CKsarLinning* pDeck : {&run.Deck(), &run.SecondDeck()})
      pDeck->SetWeightTotal(pDeck->GetLoadVehicle() + pDeck->GetLoadAdd());
    // Starts with the user's own capacity switched off, so the tests see that cell locked until
    // they tick the check.
    Site().m_bUserUltimateBearing = 0;
    auto boxes = std::make_unique<CRecordingMessageBox>();
    m_pBoxes = boxes.get();
    m_pBoxScope = std::make_unique<CScopedMessageBoxService>(std::move(boxes));
  }
  CDialogDriver Open()
  {
    CDialogDriver driver = project.Open(12051);
    // The page object is looked up after opening, so m_pPage is null until a test has called Open.
    m_pPage = project.Input().GetDialogAs<CInputFemBokgong>(12051);
    return driver;
  }
  CInputFemBokgong& Page() { return *m_pPage; }
  CGridCtrlMng& Grid() { return m_pPage->m_Grid; }
  CKsarObj& Site() { return run.fx.Site(); }
  CKsarDanmyun& Danmyun() { return run.fx.Danmyun(); }
  LONG Section() const { return 0; }
  // ASSERT_TRUE returns from the function it stands in, so this helper is void and a failure here
  // does not end the calling test.
  void SelectTab(CDialogDriver& page, int nTab) { ASSERT_TRUE(page.SelectTab(IDC_INPUT_TAB, nTab)); }
  // Depends on the tab shown at the moment of the call, so it has to follow SelectTab: the first
  // data row is 3 on the bearing tab and 2 on the others.
  int HeaderRows() const { return m_pPage->m_nTab == kDeckTabBearing ? 3 : 2; }
  // The data rows the grid shows: its rows below the header.
  int GridDataRows() { return Grid().GetRowCount() - HeaderRows(); }
  // The verdict of the driver's own check for a row (the page must show the same).
  CString DriverVerdict(const CDeckDesignRow& row, BOOL bPlate)
  {
    // A driver of its own, so the expected verdict does not come from results the page has stored.
    CKsarCalcStd calc(&run.fx.Root(), &Site(), nullptr, Site().GetAnalysisIndexOfDesignSec(row.nSection), 0);
    calc.CalculateAll(1);
    // Plate checks are indexed by the row's record. The driver's "OK" is spelled "O.k" in the
    // grid, and anything else becomes "N.G".
    if (bPlate)
      return static_cast<CKsarCalcBokgong*>(calc.m_arrCalcBokgong[row.nRecord])->m_strResult == "OK" ? "O.k"
                                                                                                     : "N.G";
    // Girder checks are searched by deck key and girder number instead of by position, so a girder
    // without a check finds no match and gets the dash below.
    for (INT_PTR i = 0; i < calc.m_arrCalcJuHyeung.GetSize(); ++i)
    {
      const auto* pCheck = static_cast<CKsarCalcJuHyeung*>(calc.m_arrCalcJuHyeung[i]);
      if (pCheck->m_strLinning == row.pDeck->GetKey() && pCheck->m_nGirder == row.nMember)
        return pCheck->m_strResult == "OK" ? "O.k" : "N.G";
    }
    return "-";
  }

  // Has to come before run, which is built on this project.
  CInputTestProject project{1};
  CTwoDeckRun run{project.Project(), true, 0};
  CRecordingMessageBox* m_pBoxes = nullptr;
  std::unique_ptr<CScopedMessageBoxService> m_pBoxScope;
  CInputFemBokgong* m_pPage = nullptr;
};

TEST_F(DeckDesignPage, ReplacesThePendingPageOfItsMenu)
{
  Open();
  ASSERT_NE(m_pPage, nullptr);
  EXPECT_EQ(Page().GetIDD(), CInputFemBokgong::IDD);
  EXPECT_EQ(m_pPage->m_ctlTab.GetItemCount(), 4);
}

TEST_F(DeckDesignPage, EveryTabListsSectionsThenDecksThenMembersAndSkipsRecordsWithoutADeck)
{
  // A record naming no deck between the two decks gives no row and moves none.
  CKsarDanmyunRegularLinning* pLost = Danmyun().AddRegularLinning(1);
  // Inserted at index 1, the record pushes the second deck's record to index 2. Rows carry the
  // record index, so none may show 1.
  pLost->m_strLinningKey = "no such deck";
  CDialogDriver page = Open();
  // For the girder tab, 6 rows with 2 of the first deck means rows 0 and 1 are the example deck's
  // and rows 2 to 5 the second deck's; on the pile tab all 3 belong to the second deck.
  const struct
  {
    int nTab;
    std::size_t nRows; // example deck rows + second deck rows
    std::size_t nFirstDeckRows;
  } cases[] = {{kDeckTabPlate, 2, 1}, {kDeckTabGirder, 6, 2}, {kDeckTabBearing, 6, 2}, {kDeckTabPile, 3, 0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.nTab);
    SelectTab(page, c.nTab);
    const std::vector<CDeckDesignRow> rows = GetDeckDesignRows(Site(), c.nTab);
    ASSERT_EQ(rows.size(), c.nRows);
    EXPECT_EQ(GridDataRows(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
      EXPECT_EQ(rows[i].pDeck, i < c.nFirstDeckRows ? &run.Deck() : &run.SecondDeck()) << i;
      EXPECT_NE(rows[i].nRecord, 1) << "the record without a deck";
      // The deck's name stands in column 2 on tab 0 and in column 1 on the other tabs.
      CString strDeck = Grid().GetTextMatrix(HeaderRows() + static_cast<int>(i), c.nTab == 0 ? 2 : 1);
      EXPECT_EQ(strDeck.Trim(), rows[i].pDeck->GetLinningName()) << i;
    }
  }
  // The piles of a section are numbered in row order.
  SelectTab(page, kDeckTabPile);
  for (int i = 0; i < 3; ++i)
  {
    CString e;
    // Numbers start at 1: grid row 2 shows 1 and grid row 4 shows 3.
    e.Format("중간파일%d", i + 1);
    EXPECT_EQ(Grid().GetTextMatrix(2 + i, 3), e);
  }
  // A deck whose output flag is off lists no bearing beams.
  run.SecondRecord().m_bDesign = 0;
  // Of the six bearing rows, the second deck's four drop out and the example deck's two remain.
  EXPECT_EQ(GetDeckDesignRows(Site(), kDeckTabBearing).size(), 2u);
}

TEST_F(DeckDesignPage, ASiteWithoutDesignSectionsShowsHowToGetADeckRow)
{
  Site().DeleteDesingSec(TRUE, CString());
  CDialogDriver page = Open();
  for (int nTab : {kDeckTabPlate, kDeckTabGirder, kDeckTabBearing, kDeckTabPile})
  {
    SelectTab(page, nTab);
    // The one row below the header is the hint, not a deck, and it cannot be edited.
    ASSERT_EQ(GridDataRows(), 1) << nTab;
    EXPECT_EQ(Grid().GetTextMatrix(HeaderRows(), 0), CInputFemBokgong::kNoDeckRowsHint) << nTab;
    EXPECT_FALSE(Grid().IsCellEditable(HeaderRows(), 0));
  }
  // The button has to cope with an empty row list too.
  EXPECT_TRUE(page.Click(IDC_DECK_CALC_ALL));
}

TEST_F(DeckDesignPage, VehicleKindSetsTheLoadAndTotalOfThatRowsDeck)
{
  run.Deck().SetLoadAdd(2.0);
  run.SecondDeck().SetLoadAdd(5.0);
  CDialogDriver page = Open();
  // The edits go to grid row 3, which is data row 1, while row 0 is selected; a handler that took
  // the deck from the selection would change the wrong one.
  Page().m_nSelBokgong = 0; // another row is selected
  const struct
  {
    const char* szKind;
    double dLoad;
  } cases[] = {{"DB-18", 32.4}, {"DB-13.5", 24.3}, {"DB-24", 43.2}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szKind);
    // The handler has to set load and total together: DB-18 gives 32.4, and with the added load of
    // 5.0 a total of 37.4.
    ASSERT_TRUE(page.Grid(IDC_INPUT_GRID).Edit(3, 4, c.szKind));
    EXPECT_EQ(run.SecondDeck().GetLoadVehicle(), c.dLoad);
    EXPECT_DOUBLE_EQ(run.SecondDeck().GetWeightTotal(), c.dLoad + 5.0);
    EXPECT_EQ(run.Deck().GetLoadVehicle(), 43.2) << "the other deck keeps its load";
    EXPECT_EQ(Grid().GetTextMatrix(3, 4), c.szKind);
  }
  EXPECT_FALSE(Grid().IsCellEditable(3, 6)) << "the total follows the loads";
}

TEST_F(DeckDesignPage, PreparationTakesTheVehicleKindFromTheLoadAndFillsUnsetSpans)
{
  // Load and class are made to disagree, so the class of 1 read after opening can only have been
  // derived from the load of 32.4.
  run.SecondDeck().SetLoadVehicle(32.4);
  run.SecondDeck().SetVehicleClass(0);
  // A length of zero counts as unset and is filled on opening with the distance between the
  // girder's start and end points.
  run.SecondRecord().GetMainGirder(0)->m_dLength = 0.0;
  Open();
  EXPECT_EQ(run.SecondDeck().GetVehicleClass(), 1);
  EXPECT_EQ(Grid().GetTextMatrix(3, 4), "DB-18");
  const CKsarMainGirderDesign& girder = *run.SecondRecord().GetMainGirder(0);
  EXPECT_GT(girder.m_dLength, 0.0);
  EXPECT_DOUBLE_EQ(
      girder.m_dLength,
      (run.SecondRecord().m_arrMainGirderEnd[0] - run.SecondRecord().m_arrMainGirderStt[0]).GetLength());
}

TEST_F(DeckDesignPage, QdIsShownAndStoredInTheUnitSystemAndBadValuesAreRefused)
{
  // The stored value is shown ten times larger: 40.0 appears as 400, and a typed 350 is stored as
  // 35.0.
  Site().m_dBearingQdFactor = 40.0;
  CDialogDriver page = Open();
  SelectTab(page, kDeckTabPile);
  CString text;
  page.Item(IDC_DECK_QD)->GetWindowText(text);
  EXPECT_EQ(text.Trim(), "400");
  ASSERT_TRUE(page.SetText(IDC_DECK_QD, "350"));
  // The value is taken over when the field loses the focus, not while the text is being set.
  ASSERT_TRUE(page.KillFocus(IDC_DECK_QD));
  EXPECT_DOUBLE_EQ(Site().m_dBearingQdFactor, 35.0);
  for (const char* szBad : {"0", "-1"})
  {
    ASSERT_TRUE(page.SetText(IDC_DECK_SAFETY, szBad));
    ASSERT_TRUE(page.KillFocus(IDC_DECK_SAFETY));
    // A refused entry leaves the earlier factor in place. The two bad values raise one box each,
    // and the accepted 350 raises none, hence two calls in all.
    EXPECT_EQ(Site().m_dBearingSafetyFactor, 2.0) << szBad;
  }
  EXPECT_EQ(m_pBoxes->Calls().size(), 2u);
  // The controls are enabled on the middle-pile tab only.
  EXPECT_TRUE(page.Item(IDC_DECK_QD)->IsWindowEnabled());
  SelectTab(page, kDeckTabPlate);
  EXPECT_FALSE(page.Item(IDC_DECK_QD)->IsWindowEnabled());
}

TEST_F(DeckDesignPage, PileCellsFollowTheirFlags)
{
  CDialogDriver page = Open();
  SelectTab(page, kDeckTabPile);
  CKsarLMidPile::CheckInputs& in =
      run.SecondDeck().GetMidPile(run.SecondRecord().m_arrMidPileKey[0])->GetCheck();
  // Both flags are written straight into the record, so the grid is rebuilt by leaving the tab and
  // coming back before its cells are checked.
  in.m_bRecommendSpan = 0;
  in.m_nGroundKind = 0;
  SelectTab(page, kDeckTabPlate);
  SelectTab(page, kDeckTabPile);
  ASSERT_TRUE(Grid().IsCellEditable(2, 10));
  // "권고안사용" makes the spans read-only at once.
  ASSERT_TRUE(page.Grid(IDC_INPUT_GRID).Check(2, 9));
  EXPECT_EQ(in.m_bRecommendSpan, 1);
  EXPECT_FALSE(Grid().IsCellEditable(2, 10));
  EXPECT_FALSE(Grid().IsCellEditable(2, 11));
  // "암" opens the rock strength only at the next build.
  EXPECT_FALSE(Grid().IsCellEditable(2, 18));
  ASSERT_TRUE(page.Grid(IDC_INPUT_GRID).Edit(2, 16, "암"));
  EXPECT_EQ(in.m_nGroundKind, 1);
  // The record already holds the new ground kind, yet the cell stays locked until the two tab
  // changes that follow.
  EXPECT_FALSE(Grid().IsCellEditable(2, 18));
  SelectTab(page, kDeckTabPlate);
  SelectTab(page, kDeckTabPile);
  EXPECT_TRUE(Grid().IsCellEditable(2, 18));
  // The user's ultimate capacity is editable only with the page's check.
  EXPECT_FALSE(Grid().IsCellEditable(2, 15));
  ASSERT_TRUE(page.Check(IDC_DECK_USER_QU));
  EXPECT_EQ(Site().m_bUserUltimateBearing, 1);
  EXPECT_TRUE(Grid().IsCellEditable(2, 15));
}

TEST_F(DeckDesignPage, RecommendedDeckDataOnlyForUnsetDecksOrOnRequest)
{
  // These differ from the recommended load of 43.2, so a default applied by mistake would show.
  // The fixture has set both total weights, which marks the decks as filled.
  run.Deck().SetLoadVehicle(32.4);
  run.Deck().SetWeightRatio(0.3);
  run.SecondDeck().SetLoadVehicle(24.3);
  Open();
  EXPECT_EQ(run.Deck().GetLoadVehicle(), 32.4) << "the first visit keeps what the user entered";
  EXPECT_EQ(run.Deck().GetWeightRatio(), 0.3);
  EXPECT_EQ(run.SecondDeck().GetLoadVehicle(), 24.3);
  // A later window of the page: a deck whose total weight was never set gets the recommended data.
  Page().DestroyWindow();
  run.SecondDeck().SetWeightTotal(0.0);
  CDialogDriver again = Open();
  EXPECT_EQ(run.SecondDeck().GetLoadVehicle(), 43.2);
  // Default asks first; Yes recommends the current tab's kind for every section.
  run.Deck().SetLoadVehicle(32.4);
  // Answers are used in the order they were added: the first click gets No and leaves 32.4, the
  // second gets Yes and sets 43.2.
  m_pBoxes->AddAnswer(IDNO);
  m_pBoxes->AddAnswer(IDYES);
  ASSERT_TRUE(again.Click(IDC_DECK_RECOMMEND));
  EXPECT_EQ(run.Deck().GetLoadVehicle(), 32.4);
  ASSERT_TRUE(again.Click(IDC_DECK_RECOMMEND));
  EXPECT_EQ(run.Deck().GetLoadVehicle(), 43.2);
}

TEST_F(DeckDesignPage, VerdictsAreTheChecksOwnAndDashWhereNoCheckBelongs)
{
  // Switched off before the page opens, so that this girder has no check and its row gives the
  // single dash counted below.
  run.SecondRecord().GetMainGirder(1)->m_bDesign = 0;
  CDialogDriver page = Open();
  const std::vector<CDeckDesignRow> plates = GetDeckDesignRows(Site(), kDeckTabPlate);
  for (std::size_t i = 0; i < plates.size(); ++i)
    EXPECT_EQ(Grid().GetTextMatrix(2 + static_cast<int>(i), 10), DriverVerdict(plates[i], TRUE)) << i;
  // Pins the starting verdict, so the failure provoked next is a real change.
  EXPECT_EQ(Grid().GetTextMatrix(2, 10), "O.k");
  // A plate of almost no section modulus fails; the next build shows it.
  project.Root().m_pDBDataStd->m_pDBDefault->GetBokgong(0)->m_dDim[7] = 0.01;
  SelectTab(page, kDeckTabGirder);
  SelectTab(page, kDeckTabPlate);
  EXPECT_EQ(Grid().GetTextMatrix(2, 10), "N.G");
  // The driver run here reads the same changed plate, so page and driver have to fail it alike.
  EXPECT_EQ(Grid().GetTextMatrix(2, 10), DriverVerdict(plates[0], TRUE));
  SelectTab(page, kDeckTabGirder);
  const std::vector<CDeckDesignRow> girders = GetDeckDesignRows(Site(), kDeckTabGirder);
  int nDashes = 0;
  for (std::size_t i = 0; i < girders.size(); ++i)
  {
    const CString strShown = Grid().GetTextMatrix(2 + static_cast<int>(i), 8);
    EXPECT_EQ(strShown, DriverVerdict(girders[i], FALSE)) << i;
    nDashes += strShown == "-" ? 1 : 0;
  }
  EXPECT_EQ(nDashes, 1) << "the girder whose check flag is off";
  // A section whose analysis flag is off has no verdicts.
  run.fx.Example().pSection->m_nSetting1 = 0;
  // The flag was cleared without the page knowing, so the plate tab has to be selected again
  // before its verdicts turn into dashes.
  SelectTab(page, kDeckTabPlate);
  EXPECT_EQ(Grid().GetTextMatrix(2, 10), "-");
  EXPECT_EQ(Grid().GetTextMatrix(3, 10), "-");
}

TEST_F(DeckDesignPage, CalculateButtonsWriteTheBearingAndPileVerdictsOnEveryTab)
{
  CDialogDriver page = Open();
  // Each pass puts the marker texts back, so the second button cannot pass on results the first
  // one left.
  for (UINT nButton : {IDC_DECK_CALC_ALL, IDC_DECK_CALC_SELECT})
  {
    SCOPED_TRACE(nButton);
    SelectTab(page, kDeckTabBearing);
    run.SecondRecord().GetBearingBeam(0)->m_strResult1 = "stale";
    CKsarLMidPile* pPile = run.SecondDeck().GetMidPile(run.SecondRecord().m_arrMidPileKey[0]);
    pPile->m_strCheckResult = "stale";
    ASSERT_TRUE(page.Click(nButton));
    // Three header rows plus the example deck's two beams: this is the second deck's first beam,
    // the one marked stale.
    const CString strBearing = Grid().GetTextMatrix(3 + 2, 8);
    EXPECT_TRUE(strBearing == "OK" || strBearing == "NG") << strBearing.str();
    SelectTab(page, kDeckTabPile);
    // The pile result was replaced although the button was pressed on the bearing tab.
    EXPECT_NE(pPile->m_strCheckResult, "stale");
    EXPECT_EQ(Grid().GetTextMatrix(2, 19), pPile->m_strCheckResult);
  }
}

TEST_F(DeckDesignPage, AnEditedVehicleKindSurvivesTheCalculation)
{
  CDialogDriver page = Open();
  ASSERT_TRUE(page.Grid(IDC_INPUT_GRID).Edit(2, 4, "DB-18"));
  ASSERT_TRUE(page.Click(IDC_DECK_CALC_ALL));
  // The calculation must not bring back the 43.2 the deck had before the edit; load, class and
  // cell text have to agree afterwards.
  EXPECT_EQ(run.Deck().GetLoadVehicle(), 32.4);
  EXPECT_EQ(run.Deck().GetVehicleClass(), 1);
  EXPECT_EQ(Grid().GetTextMatrix(2, 4), "DB-18");
}

TEST_F(DeckDesignPage, TheSteelPopupOpensWithKindSevenAndItsChoiceBecomesThePilesSteel)
{
  CDialogDriver page = Open();
  SelectTab(page, kDeckTabPile);
  CKsarLMidPile* pPile = run.SecondDeck().GetMidPile(run.SecondRecord().m_arrMidPileKey[0]);
  CDlgSteelSelect& popup = Page().m_dlgSteelSelect;
  // Carries the ticked id out of the script, since the popup has closed by the time it is looked
  // up.
  LONG nId = 0;
  {
    CScopedModalScript script(CDlgSteelSelect::IDD,
                              [&](CDialogDriver& user)
                              {
                                EXPECT_EQ(popup.m_nSelectKind, 7);
                                EXPECT_EQ(popup.m_strCaption, "복공용 중간파일 데이터 변경");
                                EXPECT_EQ(popup.m_pStd, &project.Input());
                                // Ticks the second data row, then reads the id the popup itself
                                // reports for it.
                                ASSERT_TRUE(user.Grid(CDlgSteelSelect::IDC_GRID).Check(kTickFirstRow + 1, 0));
                                nId = popup.Ticks().GetTickedId();
                                user.Ok();
                              });
    ASSERT_TRUE(page.Grid(IDC_INPUT_GRID).Click(2, 5));
  }
  CDBControl& db = project.Root().m_pDBDataStd->m_pDBDefault->m_DBControl;
  CString strId;
  strId.Format("%d", static_cast<int>(nId));
  CString strName = db.GetDataOnFindDB("HSteel", "Field1", strId, "Field2");
  // The ticked id may belong to either table, so the second is asked when the first has no such
  // id.
  if (strName.IsEmpty())
    strName = db.GetDataOnFindDB("HSteelPile", "Field1", strId, "Field2");
  ASSERT_FALSE(strName.IsEmpty());
  EXPECT_EQ(pPile->GetCheck().m_MatBeamCheck.m_strName, strName);
  EXPECT_EQ(Grid().GetTextMatrix(2, 4), strName);
}

// What the user types into the pile grid is the user's: reopening the page, a full calculation
// and a save and load keep the section, spacing and load factor.
TEST_F(DeckDesignPage, ValuesTypedIntoThePileGridAreKept)
{
  CDialogDriver page = Open();
  SelectTab(page, kDeckTabPile);
  CKsarLMidPile& pile = *run.SecondDeck().GetMidPile(run.SecondRecord().m_arrMidPileKey[0]);
  const CString strSection = pile.GetCheck().m_MatBeamCheck.m_strName;
  ASSERT_FALSE(strSection.IsEmpty()) << "the page filled the recommended section";
  ASSERT_TRUE(page.Grid(IDC_INPUT_GRID).Edit(2, 6, "4.5"));
  ASSERT_TRUE(page.Grid(IDC_INPUT_GRID).Edit(2, 12, "2.25"));
  // The area changes while the name stays, so a step that fetched the section again by its name
  // would overwrite 123.0 and be noticed.
  pile.GetCheck().m_MatBeamCheck.m_dArea = 123.0; // a section of the user's own
  // Takes the pile as a parameter because the last block checks a loaded copy instead of the
  // deck's own pile.
  const auto expectKept = [&](const CKsarLMidPile& p)
  {
    EXPECT_DOUBLE_EQ(p.GetCheck().m_dSpacePile, 4.5);
    EXPECT_DOUBLE_EQ(p.GetCheck().m_dLoadFactor, 2.25);
    EXPECT_EQ(p.GetCheck().m_MatBeamCheck.m_strName, strSection);
    EXPECT_DOUBLE_EQ(p.GetCheck().m_MatBeamCheck.m_dArea, 123.0);
  };
  {
    SCOPED_TRACE("reopened");
    // Runs the page's preparation again on the open window; switching tabs then rebuilds the grid
    // from the record.
    Page().SetDataDesignAtInit();
    SelectTab(page, kDeckTabPlate);
    SelectTab(page, kDeckTabPile);
    expectKept(pile);
    EXPECT_EQ(Grid().GetTextMatrix(2, 6).Trim(), "4.500");
  }
  {
    SCOPED_TRACE("a full calculation");
    CKsarCalcStd calc(&run.fx.Root(), &Site(), nullptr, Site().GetAnalysisIndexOfDesignSec(Section()), 0);
    calc.CalculateAll(0);
    expectKept(pile);
  }
  {
    SCOPED_TRACE("saved and loaded");
    const Bytes bytes = StoreBytes([&](CArchive& ar) { pile.Serialize(ar); });
    // A newly built pile, so the expected values can only have come out of the stored bytes.
    CKsarLMidPile back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    expectKept(back);
  }
}

} // namespace
