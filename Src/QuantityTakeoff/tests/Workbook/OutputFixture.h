// The report dialog's workbook output over a two-site project, with a pump of the bus as the Gui
// pumps it, for the output suites.
#pragma once

#include "Report/ReportFixture.h"

#include "Workbook/WorkbookTestFiles.h"

#include "Root/KsarDataStd.h"

#include "MessageBox.h"
#include "MessageBus.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace ksar::test
{

inline std::string ReadBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct COutputFixture : public CReportFixture
{
  COutputFixture() : CReportFixture(2)
  {
    project.Root().m_strProject[0] = "시험 현장 $1 %s";
    ComputeAndBuild();
    CreateWindows();
  }
  // Every node of every kind, as "전체분 출력" chooses them.
  std::vector<const BMTREE_INFO*> AllNodes()
  {
    std::vector<const BMTREE_INFO*> nodes;
    for (LONG k = 0; k < CKsarOutBMDlg::kKinds; ++k)
    {
      const CBMTreeInfoList& list = *pDlg->GetArrBMTreeInfo(k);
      for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i]->nType != BMTREE_INFO::kHeading && !pDlg->CheckEmptyTreeInfoSum(list[i]))
          nodes.push_back(list[i]);
    }
    return nodes;
  }
  // Pumps the bus as the Gui does until the output has ended, at most two minutes.
  bool Pump()
  {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (pDlg->m_bPrinting && std::chrono::steady_clock::now() < until)
    {
      CMessageBus::Global().DispatchPosted();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !pDlg->m_bPrinting;
  }
  CString Text(UINT nID) const
  {
    CString s;
    pDlg->GetDlgItem(nID)->GetWindowText(s);
    return s;
  }
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(boxes.Get()); }
};

} // namespace ksar::test
