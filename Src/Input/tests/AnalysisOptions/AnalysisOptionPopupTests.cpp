// The analysis options popup run headless on the tiny project: the grid's rows and cells, grid
// text against code for every choice row, user values, OK against Cancel, the restore button,
// refused numbers, the folder button, the registry questions and the option-file buttons.
#include "AnalysisOptions/AnalysisOptionFile.h"
#include "AnalysisOptions/AnalysisOptionTable.h"
#include "AnalysisOptions/DlgAnalysisOption.h"

#include "InputTestProject.h"

#include "Root/KsarDataStd.h"

#include "FileDialogService.h"
#include "Grid/GridDriver.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "WinApp.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace ksar::test;

namespace
{
using D = CDlgAnalysisOption;
constexpr UINT IDC_GRID = D::IDC_GRID;

// Root, message boxes and file dialogs belong to the fixture, so they carry over between the
// popups that one test opens: a second Run sees what the first stored with OK, and the recorded
// texts and requests add up. A fresh fixture is built for each test.
class AnalysisOptionPopup : public ::testing::Test
{
protected:
  // The application's profile is an ini file in this test's own temporary folder, so defaults that
  // one test saves cannot raise the opening question in another.
  void SetUp() override { AfxGetApp()->SetProfilePath(m_dir.File("ksar.ini").c_str()); }
  void TearDown() override { AfxGetApp()->SetProfilePath(""); }

  // The cast is unchecked. It holds because m_boxes is built below with a CRecordingMessageBox, so
  // a change of the type there has to be made here too; the same goes for Files().
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  CScriptedFileDialogs& Files() { return *static_cast<CScriptedFileDialogs*>(m_files.Get()); }
  CKsarDataStd& Root() { return m_project.Root(); }

  // Opens a fresh popup; the script acts on it, then presses OK (bOk) or Cancel.
  int Run(const std::function<void(CDialogDriver&, D&)>& act, BOOL bOk = TRUE)
  {
    // The dialog object is new on each call, so an edit reaches a later popup only through the
    // root, the profile or an exported file.
    D dlg;
    dlg.m_pStd = &m_project.Input();
    // The script has to be registered before DoModal, which does not return until the popup is
    // closed, and it is the script that closes it.
    CScopedModalScript script(D::IDD,
                              [&](CDialogDriver& user)
                              {
                                // act gets the live dialog besides the driver, so a test can read
                                // grid cells between its own steps, before OK or Cancel takes
                                // effect.
                                act(user, dlg);
                                if (bOk)
                                  user.Ok();
                                else
                                  user.Cancel();
                              });
    return static_cast<int>(dlg.DoModal());
  }
  static CString Cell(D& dlg, int nRow, int nCol) { return dlg.m_Grid.GetTextMatrix(nRow, nCol); }

  // Members are destroyed in reverse order: the project goes first, while both service
  // replacements are still in place, and the temporary folder last.
  TempDir m_dir;
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CScopedFileDialogService m_files{std::make_unique<CScriptedFileDialogs>()};
  CInputTestProject m_project;
};

TEST_F(AnalysisOptionPopup, ANewProjectShowsItsDefaultsInTheLaidOutGrid)
{
  ASSERT_EQ(
      Run(
          [&](CDialogDriver&, D& dlg)
          {
            CGridCtrlMng& grid = dlg.m_Grid;
            EXPECT_EQ(grid.GetRowCount(), 35);
            EXPECT_EQ(grid.GetColumnCount(), 7);
            EXPECT_EQ(grid.GetFixedRowCount(), 1);
            EXPECT_EQ(grid.GetFixedColumnCount(), 3);
            const int widths[] = {120, 135, 170, 16, 180, 18, 70};
            for (int c = 0; c < 7; ++c)
              EXPECT_EQ(grid.GetColumnWidth(c), widths[c]) << c;
            EXPECT_EQ(grid.GetRowHeight(20), 20);
            EXPECT_EQ(Cell(dlg, 0, 0), "구분");
            // GetMergeOrigin gives the top left cell of the merged block that holds the asked
            // cell: (0,2) lies in the heading block that starts at (0,0), (0,5) in the one that
            // starts at (0,3).
            EXPECT_EQ(grid.GetMergeOrigin(0, 2), (CCellID{0, 0}));
            EXPECT_EQ(grid.GetMergeOrigin(0, 5), (CCellID{0, 3}));
            EXPECT_EQ(grid.GetMergeOrigin(25, 0), (CCellID{14, 0})) << "the safety-factor group";
            EXPECT_EQ(grid.GetMergeOrigin(20, 1), (CCellID{19, 1})) << "heaving item over its two cases";
            EXPECT_EQ(grid.GetMergeOrigin(15, 2), (CCellID{15, 1})) << "an item without case";
            EXPECT_EQ(grid.GetMergeOrigin(6, 2), (CCellID{6, 0})) << "a label without group";
            EXPECT_EQ(grid.GetMergeOrigin(7, 5), (CCellID{7, 3}));
            EXPECT_EQ(grid.GetMergeOrigin(13, 4), (CCellID{13, 3}));
            EXPECT_EQ(grid.GetMergeOrigin(13, 5), (CCellID{13, 5})) << "the chart button stands alone";
            EXPECT_TRUE(grid.GetCheck(1, 3));
            EXPECT_FALSE(grid.GetCheck(2, 3));
            EXPECT_EQ(Cell(dlg, 1, 4), "C:\\Program Files\\DAVOR Program");
            EXPECT_EQ(Cell(dlg, 2, 4), "C:\\ExcavW");
            EXPECT_EQ(Cell(dlg, 3, 3), "철도교 설계기준(일반)");
            EXPECT_EQ(Cell(dlg, 5, 6), "0.9");
            EXPECT_EQ(Cell(dlg, 7, 3), "0.4");
            EXPECT_EQ(Cell(dlg, 7, 6), "MPa");
            EXPECT_EQ(Cell(dlg, 11, 3), "총 굴착 깊이 × 0.2%");
            EXPECT_EQ(Cell(dlg, 11, 6), "mm");
            // The factor column follows the anchor choice: 2.5 is the number in the text of code
            // 1, the permanent anchor in normal use.
            EXPECT_EQ(Cell(dlg, 14, 6), "2.5");
            EXPECT_EQ(Cell(dlg, 29, 3), "0.6");
            EXPECT_EQ(Cell(dlg, 29, 6), "m");
            EXPECT_EQ(Cell(dlg, 33, 3), "휨:135.000 , 전단:10.500");
            // The state is masked with GVIS_READONLY so that other state bits of the cell do not
            // matter.
            EXPECT_EQ(grid.GetItemState(18, 3) & GVIS_READONLY, GVIS_READONLY) << "embedment factor";
            // This is the colour of a closed value cell; an open one has RGB(253, 250, 255), as
            // the user value test checks.
            EXPECT_EQ(grid.GetItemBkColour(4, 6), RGB(255, 242, 200));
            EXPECT_EQ(grid.GetComboStrings(30, 3), (std::vector<CString>{"포함", "포함하지 않음"}));
          }),
      IDOK);
  EXPECT_TRUE(Boxes().Texts().empty()) << "no registry defaults: no question";
}

TEST_F(AnalysisOptionPopup, EveryChoiceRowMapsItsTextsToCodesAndBack)
{
  struct Case
  {
    int nRow;
    // The choices are LONG members of the root, those with a yes or no meaning included, so one
    // pointer type serves every row.
    LONG CKsarDataStd::*pMember;
    std::vector<const char*> texts;
  };
  // The position of a text in its list is the code expected in the root. For the rows with "적용"
  // and "비적용" this makes 0 the applied state and 1 the not applied one, the reverse of a usual
  // flag.
  const Case cases[] = {
      {3,
       &CKsarDataStd::m_nDesignStandard,
       {"도로교 설계기준", "지하철 설계기준(2005)", "철도교 설계기준(일반)",
        "철도교 설계기준(철도하중 직접지지)"}},
      {4, &CKsarDataStd::m_nStressIncreaseMode, {"설계기준에 따라 자동적용", "사용자 정의"}},
      {5, &CKsarDataStd::m_nStressDecreaseMode, {"구 강재 적용(0.9)", "신 강재 적용(1.0)"}},
      {6,
       &CKsarDataStd::m_nStrandStressCase,
       {"일시,2년 미만", "영구,상시,2년 이상", "영구,지진시,2년 이상"}},
      {11, &CKsarDataStd::m_nDisplacementLimitMode, {"사용자 입력(mm)", "총 굴착 깊이 × 0.2%", "검토안함"}},
      {14,
       &CKsarDataStd::m_nAnchorSafetyCase,
       {"일시앵커 : 2년미만 (1.5)", "영구앵커 : 상시 (2.5)", "영구앵커 : 지진시 (2.0)", "사용자 입력"}},
      {26, &CKsarDataStd::m_bAnchorJackingInWale, {"적용", "비적용"}},
      {27, &CKsarDataStd::m_bStrutPlanAngle, {"적용", "비적용"}},
      {28, &CKsarDataStd::m_bTemperatureLoad, {"적용", "비적용"}},
      {30, &CKsarDataStd::m_nDrainDepthOption, {"포함", "포함하지 않음"}},
      {34, &CKsarDataStd::m_bBackAnalysis, {"적용", "비적용"}},
  };
  for (const Case& c : cases)
    for (std::size_t code = 0; code < c.texts.size(); ++code)
    {
      SCOPED_TRACE(c.texts[code]);
      // The root starts on the code after the one under test, wrapping at the end, so that the
      // edit really changes something. With three texts, code 2 starts from (2 + 1) % 3 = 0; with
      // two, code 0 starts from 1.
      Root().*c.pMember = static_cast<LONG>((code + 1) % c.texts.size());
      ASSERT_EQ(Run(
                    [&](CDialogDriver& user, D& dlg)
                    {
                      // Checks the way from code to text: the popup has to open with the text of
                      // the code just put in the root.
                      EXPECT_EQ(Cell(dlg, c.nRow, 3), c.texts[(code + 1) % c.texts.size()]);
                      EXPECT_EQ(dlg.m_Grid.GetComboStrings(c.nRow, 3).size(), c.texts.size());
                      EXPECT_TRUE(user.Grid(IDC_GRID).Edit(c.nRow, 3, c.texts[code]));
                      // Rows 4 and 11 have a user choice whose number goes into column 6 and has
                      // to be filled in before OK. Row 14 also has one, but there the popup closes
                      // with OK without a new number.
                      if (c.nRow != 14 && CString(c.texts[code]).Find("사용자") >= 0)
                      {
                        EXPECT_TRUE(user.Grid(IDC_GRID).Edit(c.nRow, 6, "1")) << "a user choice needs its value";
                      }
                    }),
                IDOK);
      // Checks the way back from text to code. The root is not reset between cases, so the last
      // code of a row stays in force while the later rows run.
      EXPECT_EQ(Root().*c.pMember, static_cast<LONG>(code));
    }

  // A text outside the list has no code, and the two rows treat that differently: row 3 leaves the
  // root's code alone, row 14 falls to its last choice, code 3.
  struct Unknown
  {
    const char* name;
    int nRow;
    LONG CKsarDataStd::*pMember;
    LONG nBefore, nAfter;
  };
  const Unknown unknowns[] = {
      {"an unknown design code keeps the code", 3, &CKsarDataStd::m_nDesignStandard, 1, 1},
      {"an unknown anchor text is the user choice", 14, &CKsarDataStd::m_nAnchorSafetyCase, 1, 3},
  };
  for (const Unknown& u : unknowns)
  {
    SCOPED_TRACE(u.name);
    Root().*u.pMember = u.nBefore;
    // The result of Edit is not checked here; the case is judged by the code in the root after OK.
    Run([&](CDialogDriver& user, D&) { user.Grid(IDC_GRID).Edit(u.nRow, 3, "다른 값"); });
    EXPECT_EQ(Root().*u.pMember, u.nAfter);
  }
}

TEST_F(AnalysisOptionPopup, UserValuesAreStoredWithTheirChoiceAndShownAgain)
{
  ASSERT_EQ(Run(
                [&](CDialogDriver& user, D& dlg)
                {
                  CGridDriver grid = user.Grid(IDC_GRID);
                  EXPECT_TRUE(grid.Edit(4, 3, "사용자 정의"));
                  // Choosing the user text lifts the read-only state of column 6. Without that the
                  // edit to 1.4 below would be refused, as the closed cell of row 11 shows in the
                  // second popup.
                  EXPECT_EQ(dlg.m_Grid.GetItemState(4, 6) & GVIS_READONLY, 0u) << "the user value opens";
                  EXPECT_EQ(dlg.m_Grid.GetItemBkColour(4, 6), RGB(253, 250, 255));
                  EXPECT_TRUE(grid.Edit(4, 6, "1.4"));
                  // A fixed choice writes its own number into column 6, and OK stores that number
                  // along with the code: here code 1 and 1.0.
                  EXPECT_TRUE(grid.Edit(5, 3, "신 강재 적용(1.0)"));
                  EXPECT_EQ(Cell(dlg, 5, 6), "1.0");
                  EXPECT_TRUE(grid.Edit(14, 3, "영구앵커 : 지진시 (2.0)"));
                  EXPECT_EQ(Cell(dlg, 14, 6), "2.0");
                  // In row 11 the user entry is the first choice, code 0, not the last as in rows
                  // 4 and 14.
                  EXPECT_TRUE(grid.Edit(11, 3, "사용자 입력(mm)"));
                  EXPECT_TRUE(grid.Edit(11, 6, "35"));
                  EXPECT_TRUE(grid.Edit(23, 3, "1.3"));
                  EXPECT_TRUE(grid.Edit(29, 3, "0.8"));
                }),
            IDOK);
  EXPECT_EQ(Root().m_nStressIncreaseMode, 1);
  EXPECT_EQ(Root().m_dUserStressIncrease, 1.4);
  EXPECT_EQ(Root().m_nStressDecreaseMode, 1);
  EXPECT_EQ(Root().m_dUserStressDecrease, 1.0);
  EXPECT_EQ(Root().m_nAnchorSafetyCase, 2);
  EXPECT_EQ(Root().m_dUserAnchorSafety, 2.0) << "the anchor column is read whatever the choice";
  EXPECT_EQ(Root().m_nDisplacementLimitMode, 0);
  EXPECT_EQ(Root().m_dUserDisplacementLimit, 35.0);
  EXPECT_EQ(Root().m_dSafetyRakerSliding, 1.3);
  EXPECT_EQ(Root().m_dSheetPileModulusRatio, 0.8);
  // The second popup is filled from the root, so it shows that both the choice and its number were
  // stored and not just kept in the first dialog.
  Run(
      [&](CDialogDriver& user, D& dlg)
      {
        EXPECT_EQ(Cell(dlg, 4, 3), "사용자 정의");
        EXPECT_EQ(Cell(dlg, 4, 6), "1.4");
        EXPECT_EQ(Cell(dlg, 11, 6), "35");
        // Back to the depth rule: the user value is cleared and closed.
        EXPECT_TRUE(user.Grid(IDC_GRID).Edit(11, 3, "총 굴착 깊이 × 0.2%"));
        EXPECT_EQ(Cell(dlg, 11, 6), "");
        EXPECT_EQ(dlg.m_Grid.GetItemBkColour(11, 6), RGB(255, 242, 200));
        EXPECT_FALSE(user.Grid(IDC_GRID).Edit(11, 6, "10"));
      });
  EXPECT_EQ(Root().m_nDisplacementLimitMode, 1);
  // The emptied cell is not stored as 0: with the depth rule chosen, OK changes the mode to 1 and
  // leaves the earlier 35 in the root.
  EXPECT_EQ(Root().m_dUserDisplacementLimit, 35.0);
}

TEST_F(AnalysisOptionPopup, CancelLeavesTheRootButTheTimberChoiceStays)
{
  // The copy taken through the option table compares all tabled options at once. The timber kind
  // and stresses are not among them, which is why the copies can be equal although the timber
  // choice has changed.
  const CAnalysisOptionValues before = [&]
  {
    CAnalysisOptionValues v;
    SetOptionsFromRoot(v, Root());
    return v;
  }();
  // Registered before the outer popup runs, because the timber popup opens inside the press of the
  // grid button and needs its script at that moment. The two scripts are told apart by dialog id.
  CScopedModalScript timber(CDlgTimberStress::IDD,
                            [](CDialogDriver& user)
                            {
                              user.Check(CDlgTimberStress::kRadioIds[2]);
                              user.Ok();
                            });
  ASSERT_EQ(Run(
                [&](CDialogDriver& user, D& dlg)
                {
                  user.Grid(IDC_GRID).Edit(7, 3, "0.35");
                  user.Grid(IDC_GRID).Click(2, 3);
                  // PressButton returns after the timber popup has closed, so the next line
                  // already reads the new stresses.
                  EXPECT_TRUE(user.Grid(IDC_GRID).PressButton(33, 5));
                  EXPECT_EQ(Cell(dlg, 33, 3), "휨:19.500 , 전단:2.100") << "the new stresses shown, in MPa";
                  EXPECT_EQ(Cell(dlg, 7, 3), "0.35") << "edits of other rows stay";
                },
                FALSE),
            IDCANCEL);
  CAnalysisOptionValues after;
  SetOptionsFromRoot(after, Root());
  EXPECT_EQ(after, before);
  // The timber popup's own OK stored its choice in the root, and the Cancel of the outer popup
  // does not take it back.
  EXPECT_EQ(Root().m_nTimberKind, 2);
  EXPECT_EQ(Root().m_dUserTimberBending, 19.5);
}

TEST_F(AnalysisOptionPopup, RestoreSetsTheInitialFactorsAndKeepsTheChoices)
{
  // Each of these values is set off what the restore button should give, so an untouched value
  // cannot pass for a restored one: 3.0 has to become 2.0, 0.7 has to become 1.
  Root().m_dSafetyFactor[0] = 3.0;
  Root().m_dSheetPileModulusRatio = 0.7;
  // Back analysis is a choice row and yet is restored: it goes from 0, "적용", to 1, "비적용". The
  // design code and the folder below are the values that have to stay.
  Root().m_bBackAnalysis = 0;
  Root().m_nDesignStandard = 0;
  Root().m_strDavorPath = "/opt/davor";
  ASSERT_EQ(Run(
                [&](CDialogDriver& user, D& dlg)
                {
                  EXPECT_TRUE(user.Click(D::IDC_RESTORE));
                  // The restored ratio is 1, not the 0.6 with which this project's grid opens.
                  EXPECT_EQ(Cell(dlg, 29, 3), "1");
                  EXPECT_EQ(Cell(dlg, 15, 3), "2");
                }),
            IDOK);
  EXPECT_EQ(Root().m_dSheetPileModulusRatio, 1.0);
  EXPECT_EQ(Root().m_dSafetyFactor[0], 2.0);
  EXPECT_EQ(Root().m_bBackAnalysis, 1);
  EXPECT_EQ(Root().m_nDesignStandard, 0);
  EXPECT_EQ(Root().m_strDavorPath, "/opt/davor");
}

TEST_F(AnalysisOptionPopup, ATextThatIsNoNumberIsRefusedAndTheValueStays)
{
  ASSERT_EQ(Run(
                [&](CDialogDriver& user, D& dlg)
                {
                  // The edit itself is refused and the cell falls back to its former text.
                  EXPECT_FALSE(user.Grid(IDC_GRID).Edit(12, 3, "abc"));
                  EXPECT_EQ(Cell(dlg, 12, 3), "50");
                  user.Grid(IDC_GRID).Edit(4, 3, "사용자 정의");
                  user.Grid(IDC_GRID).Edit(4, 6, "1.4x");
                  // This OK comes from the test and has to leave the window open. The value is
                  // then corrected, and the OK that Run presses afterwards closes the popup.
                  user.Ok();
                  EXPECT_TRUE(dlg.GetSafeHwnd()) << "OK refused";
                  user.Grid(IDC_GRID).Edit(4, 6, "1.2");
                }),
            IDOK);
  // Two messages in all: one for "abc" and one for "1.4x", the refused OK included.
  EXPECT_EQ(Boxes().Texts(), (std::vector<CString>{"숫자를 입력하십시오.", "숫자를 입력하십시오."}));
  EXPECT_EQ(Root().m_dSettlementLimit, 50.0);
  EXPECT_EQ(Root().m_dUserStressIncrease, 1.2);
}

TEST_F(AnalysisOptionPopup, TheFolderButtonWritesTheChosenFolderAndCancelKeepsIt)
{
  // Answers are used up in the order they were added: the first folder dialog, for row 2, gets the
  // path and the second, for row 1, is cancelled.
  Files().AddAnswer("/opt/excav");
  Files().AddCancel();
  ASSERT_EQ(Run(
                [&](CDialogDriver& user, D& dlg)
                {
                  EXPECT_TRUE(user.Grid(IDC_GRID).Click(2, 5));
                  EXPECT_EQ(Cell(dlg, 2, 4), "/opt/excav");
                  user.Grid(IDC_GRID).Click(1, 5);
                  EXPECT_EQ(Cell(dlg, 1, 4), "C:\\Program Files\\DAVOR Program");
                }),
            IDOK);
  // The cancelled dialog counts as a request too.
  ASSERT_EQ(Files().Requests().size(), 2u);
  EXPECT_EQ(Files().Requests()[0].kind, FileDialogKind::Folder);
  EXPECT_EQ(Files().Requests()[0].strTitle, " 디렉토리를 선택하십시요.");
  EXPECT_EQ(Root().m_strExcavPath, "/opt/excav");
}

TEST_F(AnalysisOptionPopup, RegistryDefaultsAreOfferedOnOpeningAndTakenOnRequest)
{
  ASSERT_EQ(Run(
                [&](CDialogDriver& user, D&)
                {
                  // The answer is queued before the click, because the question is asked while the
                  // click is being handled.
                  Boxes().AddAnswer(IDNO); // no defaults saved: do not save the current values
                  EXPECT_TRUE(user.Click(D::IDC_GET_DEFAULT));
                  user.Grid(IDC_GRID).Edit(16, 3, "3.5");
                  // Saves what the grid shows, not what the root holds: the profile gets 3.5
                  // although the popup is cancelled and the root stays at 2.0.
                  EXPECT_TRUE(user.Click(D::IDC_SET_DEFAULT));
                  EXPECT_TRUE(user.Check(D::IDC_IS_CHECK, 1));
                },
                FALSE),
            IDCANCEL);
  // One question only: it came from fetching defaults when none were saved. Saving them and
  // ticking the box ask nothing.
  ASSERT_EQ(Boxes().Texts().size(), 1u);
  EXPECT_EQ(Boxes().Texts()[0],
            "레지스트리에 해석옵션에 대한 기본값들이 저장되어져 있지 않습니다.\n현재 값들을 "
            "기본값으로 저장하시겠습니까?");
  CProfileStore& profile = AfxGetApp()->GetProfileStore();
  EXPECT_EQ(profile.GetString(kOptionSection, "SOILNAIL_SF"), "3.5");
  EXPECT_EQ(profile.GetInt(kOptionSection, kOptionIsCheck, 0), 1u) << "the check box writes at once";
  EXPECT_EQ(Root().m_dSafetyFactor[1], 2.0);

  // With defaults saved and the box ticked, each opening now asks first. No shows the project's 2;
  // Yes fills the grid with 3.5, which reaches the root through OK.
  Boxes().AddAnswer(IDNO);
  Run([&](CDialogDriver&, D& dlg) { EXPECT_EQ(Cell(dlg, 16, 3), "2"); });
  Boxes().AddAnswer(IDYES);
  Run([&](CDialogDriver&, D& dlg) { EXPECT_EQ(Cell(dlg, 16, 3), "3.5"); });
  EXPECT_EQ(Root().m_dSafetyFactor[1], 3.5);
  // The list still holds the question of the first popup, so the two openings bring it to three.
  ASSERT_EQ(Boxes().Texts().size(), 3u);
  EXPECT_EQ(Boxes().Texts()[2],
            "레지스트리에 해석옵션에 대한 기본값들이 저장되어져 있습니다.\n그 값들을 사용하시겠습니까?");
}

TEST_F(AnalysisOptionPopup, OptionFilesRoundTripThroughTheButtonsAndADamagedOneChangesNothing)
{
  const std::string path = m_dir.File("options.ksa");
  Files().AddAnswer(path.c_str());
  // The export takes the edited grid, so the file holds 2.7 while the Cancel that follows keeps
  // 2.0 in the root.
  Run(
      [&](CDialogDriver& user, D&)
      {
        user.Grid(IDC_GRID).Edit(17, 3, "2.7");
        EXPECT_TRUE(user.Click(D::IDC_EXPORT));
      },
      FALSE);
  ASSERT_EQ(Files().Requests().size(), 1u);
  EXPECT_EQ(Files().Requests()[0].strTitle, "ksa file Export...");
  EXPECT_EQ(Files().Requests()[0].strDefaultExt, "ksa");
  EXPECT_TRUE(Files().Requests()[0].bOverwritePrompt);
  EXPECT_EQ(Root().m_dSafetyFactor[2], 2.0) << "cancelled: the project keeps its value";

  const std::string damaged = m_dir.File("damaged.ksa");
  // Just a version word of 7 with no values behind it. The length 4 is given because a string
  // built from the literal alone would end at the first zero byte.
  std::ofstream(damaged, std::ios::binary) << std::string("\x07\0\0\0", 4);
  Files().AddAnswer(damaged.c_str());
  Files().AddAnswer(path.c_str());
  Run(
      [&](CDialogDriver& user, D& dlg)
      {
        // The click counts as done even though the file is bad; the failure shows in the message
        // box and in the cell that keeps its 2.
        EXPECT_TRUE(user.Click(D::IDC_IMPORT));
        EXPECT_EQ(Cell(dlg, 17, 3), "2");
        EXPECT_TRUE(user.Click(D::IDC_IMPORT));
        EXPECT_EQ(Cell(dlg, 17, 3), "2.7");
      });
  EXPECT_EQ(Files().Requests()[1].strTitle, "ksa file import...");
  ASSERT_EQ(Boxes().Texts().size(), 1u);
  // Find has to return 0, so the message must begin with this text and the path; whatever follows
  // them is left open.
  EXPECT_EQ(Boxes().Texts()[0].Find("해석옵션 파일을 읽을 수 없습니다.\n" + CString(damaged.c_str())), 0);
  EXPECT_EQ(Root().m_dSafetyFactor[2], 2.7);
}

} // namespace
