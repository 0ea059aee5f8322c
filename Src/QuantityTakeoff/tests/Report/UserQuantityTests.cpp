// The user-quantity editor on a work group's records: a formula edit computes the quantity, a bad
// formula is refused, Cancel changes nothing, OK replaces the records in place and the report
// aggregates them again; what the user entered is marked as the user's and survives a full
// computation and a save and reopen of the take-off's part of the project.
#include "Report/ReportFixture.h"

#include "Editor/DialogUserBM.h"

#include "StreamBytes.h"

#include "InputDocument.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Grid/GridDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ksar::test;

namespace
{

// The document as the take-off sees it: only whether it was marked modified.
class CMarkedDocument : public IInputDocument
{
public:
  void SetModifiedFlag(BOOL bModified) override { m_bModified = bModified; }
  CString GetPathName() const override { return CString(); }
  CString GetTitle() const override { return "prj"; }
  BOOL m_bModified = FALSE;
};

struct CEditedReport : public CReportFixture
{
  CEditedReport() : CReportFixture(1)
  {
    ComputeAndBuild();
    CreateWindows();
    pBasis = (*pDlg->GetArrBMTreeInfo(1))[2];
    pDlg->SetDataInit(pBasis, 0);
    boxes = std::make_unique<CScopedMessageBoxService>(std::move(recording));
  }
  // The site summary's quantity of the first record's item (column 0).
  double SummaryQuantityOf(const CString& strBigClass, const CString& strUnit) const
  {
    const CBMSumStringList& rows = *pBasis->pArrBMSumStringRef;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
      if (rows[i]->m_strBigClass == strBigClass && rows[i]->m_strUnit == strUnit)
        return rows[i]->m_dArrQuantity[0];
    return -1.0;
  }

  BMTREE_INFO* pBasis = nullptr;
  std::unique_ptr<CRecordingMessageBox> recording = std::make_unique<CRecordingMessageBox>();
  CRecordingMessageBox* pBoxes = recording.get();
  std::unique_ptr<CScopedMessageBoxService> boxes;
};

TEST(BMReportUserQuantity, FormulaEditsAreComputedOrRefused)
{
  CEditedReport f;
  CBMDataTempList& records = *f.pBasis->pArrBMData;
  const INT_PTR nRecords = records.GetSize();
  const CString strBefore = records[0]->m_strCalcFormula;
  CScopedModalScript script(CDialogUserBM::IDD,
                            [&](CDialogDriver& d)
                            {
                              CGridDriver grid = d.Grid(CDialogUserBM::IDC_GRID);
                              ASSERT_EQ(grid.Grid()->GetRowCount(), 1 + nRecords);
                              EXPECT_EQ(grid.Grid()->GetTextMatrix(0, CDialogUserBM::kColFormula), "산출식");
                              EXPECT_TRUE(grid.Edit(1, CDialogUserBM::kColFormula, "2 x (3 + 4)"));
                              EXPECT_EQ(grid.Grid()->GetTextMatrix(1, CDialogUserBM::kColQuantity), "14.000");
                              EXPECT_FALSE(grid.Edit(1, CDialogUserBM::kColFormula, "2 x (3"));
                              EXPECT_EQ(grid.Grid()->GetTextMatrix(1, CDialogUserBM::kColFormula),
                                        "2 x (3 + 4)");
                              EXPECT_EQ(grid.Grid()->GetTextMatrix(1, CDialogUserBM::kColQuantity), "14.000");
                              d.Cancel();
                            });
  f.pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(CKsarOutBMDlg::IDC_BUTTON_USERBM, BN_CLICKED), 0);
  EXPECT_TRUE(script.WasUsed());
  ASSERT_EQ(f.pBoxes->Texts().size(), 1u);
  EXPECT_EQ(f.pBoxes->Texts()[0].Find("산출식을 계산할 수 없습니다: "), 0);
  EXPECT_NE(f.pBoxes->Texts()[0].Find("(1행)"), -1);
  // Cancel: the records are as they were and the site is not marked.
  EXPECT_EQ(records.GetSize(), nRecords);
  EXPECT_EQ(records[0]->m_strCalcFormula, strBefore);
  EXPECT_FALSE(records[0]->m_bUser);
  EXPECT_EQ(f.root.FindUserBM(0), nullptr);
}

TEST(BMReportUserQuantity, OkReplacesTheRecordsInPlaceAndTheSummaryFollows)
{
  CEditedReport f;
  CBMDataTempList& records = *f.pBasis->pArrBMData;
  const INT_PTR nRecords = records.GetSize();
  const CString strItem = records[0]->m_strBigClass;
  const CString strUnit = records[0]->m_strUnit;
  const LONG nCode = records[0]->m_nCode;
  double dOthers = 0;
  for (INT_PTR i = 1; i < nRecords; ++i)
    if (records[i]->m_strBigClass == strItem && records[i]->m_strUnit == strUnit)
      dOthers += records[i]->GetResult();
  CScopedModalScript script(
      CDialogUserBM::IDD,
      [&](CDialogDriver& d)
      {
        CGridDriver grid = d.Grid(CDialogUserBM::IDC_GRID);
        EXPECT_TRUE(grid.Edit(1, CDialogUserBM::kColFormula, "100"));
        EXPECT_TRUE(d.Click(CDialogUserBM::IDC_BUTTON_ADD));
        EXPECT_TRUE(grid.Edit(static_cast<int>(nRecords) + 1, CDialogUserBM::kColFormula, "5 x 5"));
        d.Ok();
      });
  f.pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(CKsarOutBMDlg::IDC_BUTTON_USERBM, BN_CLICKED), 0);
  ASSERT_TRUE(script.WasUsed());
  // The same list object, one record more, the new one of the group's code and texts.
  EXPECT_EQ(f.pBasis->pArrBMData, &records);
  ASSERT_EQ(records.GetSize(), nRecords + 1);
  EXPECT_EQ(records[0]->GetResult(), 100.0);
  const CBMDataTemp& added = *records[nRecords];
  EXPECT_EQ(added.m_nCode, nCode);
  EXPECT_EQ(added.m_strBigClass, strItem);
  EXPECT_EQ(added.GetResult(), 25.0);
  // The changed and the added record are the user's; the untouched ones stay computed.
  EXPECT_TRUE(records[0]->m_bUser);
  EXPECT_TRUE(added.m_bUser);
  for (INT_PTR i = 1; i < nRecords; ++i)
    EXPECT_FALSE(records[i]->m_bUser) << i;
  ASSERT_NE(f.root.FindUserBM(0), nullptr);
  EXPECT_EQ(f.root.FindUserBM(0)->GetUserCount(0), 2);
  // CreateBM(1) aggregated the kept records into the site summary: 100 + 25 and the others.
  EXPECT_DOUBLE_EQ(f.SummaryQuantityOf(strItem, strUnit), 125.0 + dOthers);
  // The basis shows them as the user's, apart from the computed lines: the two records of one
  // item merge into one line of 100 + 25.
  std::vector<const CBMString*> userLines;
  for (INT_PTR i = 0; i < f.pBasis->pArrBMString->GetSize(); ++i)
    if (f.pBasis->pArrBMString->GetAt(i)->m_strRemark.Find("사용자 입력") >= 0)
      userLines.push_back(f.pBasis->pArrBMString->GetAt(i));
  ASSERT_EQ(userLines.size(), 1u);
  EXPECT_EQ(userLines[0]->m_dResult, 125.0);
  EXPECT_EQ(userLines[0]->m_strShowFormula, "100 + 5 x 5");
}

TEST(BMReportUserQuantity, UserQuantitiesSurviveAComputationAndASaveAndReopen)
{
  CEditedReport f;
  CBMDataTempList& records = *f.pBasis->pArrBMData;
  const INT_PTR nRecords = records.GetSize();
  const CString strItem = records[0]->m_strBigClass;
  const CString strUnit = records[0]->m_strUnit;
  const double dFirst = records[0]->GetResult();
  double dItem = 0;
  for (INT_PTR i = 0; i < nRecords; ++i)
    if (records[i]->m_strBigClass == strItem && records[i]->m_strUnit == strUnit)
      dItem += records[i]->GetResult();
  // The first record changed to 100, the last one deleted, one of 5 x 5 added.
  const CBMDataTemp last = *records[nRecords - 1];
  CMarkedDocument doc;
  f.root.m_pDoc = &doc;
  CScopedModalScript script(CDialogUserBM::IDD,
                            [&](CDialogDriver& d)
                            {
                              CGridDriver grid = d.Grid(CDialogUserBM::IDC_GRID);
                              EXPECT_TRUE(grid.Edit(1, CDialogUserBM::kColFormula, "100"));
                              grid.Grid()->SetFocusCell(static_cast<int>(nRecords), 0);
                              EXPECT_TRUE(d.Click(CDialogUserBM::IDC_BUTTON_DELETE));
                              EXPECT_TRUE(d.Click(CDialogUserBM::IDC_BUTTON_ADD));
                              EXPECT_TRUE(
                                  grid.Edit(static_cast<int>(nRecords), CDialogUserBM::kColFormula, "5 x 5"));
                              d.Ok();
                            });
  f.pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(CKsarOutBMDlg::IDC_BUTTON_USERBM, BN_CLICKED), 0);
  ASSERT_TRUE(script.WasUsed());
  // The project holds what the user entered: closing it asks to save.
  EXPECT_TRUE(doc.m_bModified);
  const double dLast = last.m_strBigClass == strItem && last.m_strUnit == strUnit ? last.GetResult() : 0.0;
  const double dExpected = dItem - dFirst - dLast + 100.0 + 25.0;
  const auto check = [&](CKsarOutBMStd& root, const char* when)
  {
    SCOPED_TRACE(when);
    const CBMDataTempList& list = *root.GetTempOutBMObj(0)->GetBMDataList(0);
    // The computed records less the changed and the deleted one, then the user's two.
    ASSERT_EQ(list.GetSize(), nRecords - 2 + 2);
    int nUser = 0;
    double dSum = 0;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
    {
      nUser += list[i]->m_bUser ? 1 : 0;
      if (list[i]->m_strBigClass == strItem && list[i]->m_strUnit == strUnit)
        dSum += list[i]->GetResult();
    }
    EXPECT_EQ(nUser, 2);
    EXPECT_NEAR(dSum, dExpected, 1e-9);
  };
  // A full computation asks nothing and keeps what the user entered.
  const std::size_t nBoxes = f.pBoxes->Texts().size();
  ASSERT_EQ(f.pDlg->CreateBM(0), 1);
  EXPECT_EQ(f.pBoxes->Texts().size(), nBoxes);
  check(f.root, "recomputed");
  // Saved and reopened into a fresh take-off of the same project, then computed.
  CKsarOutBMStd reopened;
  reopened.m_pDataStd = &f.project.Root();
  reopened.MakeTmpOutBMObj();
  LoadInto(reopened, Stored(f.root));
  ASSERT_EQ(reopened.ComputeAll(0), 1);
  check(reopened, "reopened");
  EXPECT_EQ(Stored(reopened), Stored(f.root));
  f.root.m_pDoc = nullptr;
}

TEST(BMReportUserQuantity, ANodeWithoutRecordsOpensNoEditor)
{
  ClearModalRecords(); // the records of earlier tests of the process
  CEditedReport f;
  f.pDlg->SetDataInit((*f.pDlg->GetArrBMTreeInfo(1))[0], 0);
  f.pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(CKsarOutBMDlg::IDC_BUTTON_USERBM, BN_CLICKED), 0);
  EXPECT_TRUE(UnscriptedModals().empty());
}

} // namespace
