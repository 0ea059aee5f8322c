// The user-quantity editor on a work group's records: a formula edit computes the quantity, a bad
// formula is refused, Cancel changes nothing, OK replaces the records in place and the report
// aggregates them again; the report's button marks the site as edited.
#include "Report/ReportFixture.h"

#include "Editor/DialogUserBM.h"

#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Grid/GridDriver.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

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
  EXPECT_FALSE(f.pBasis->pOutBMObj->IsUserEditedBM());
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
  EXPECT_TRUE(f.pBasis->pOutBMObj->IsUserEditedBM());
  // CreateBM(1) aggregated the kept records into the site summary.
  EXPECT_DOUBLE_EQ(f.SummaryQuantityOf(strItem, strUnit), 125.0 + dOthers);
}

TEST(BMReportUserQuantity, ANodeWithoutRecordsOpensNoEditor)
{
  CEditedReport f;
  f.pDlg->SetDataInit((*f.pDlg->GetArrBMTreeInfo(1))[0], 0);
  f.pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(CKsarOutBMDlg::IDC_BUTTON_USERBM, BN_CLICKED), 0);
  EXPECT_TRUE(UnscriptedModals().empty());
}

} // namespace
