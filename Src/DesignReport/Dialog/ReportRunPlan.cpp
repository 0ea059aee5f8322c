// The output dialog's run plan and its file-name rules.
#include "Dialog/ReportRunPlan.h"

#include <algorithm>
#include <filesystem>

namespace
{
int FileNameStart(const CString& strPath)
{
  return std::max(strPath.ReverseFind('/'), strPath.ReverseFind('\\')) + 1;
}

CString Folder(const CString& strPath)
{
  return strPath.Left(FileNameStart(strPath));
}

// The text before its first "." (the whole text without one).
CString BeforeFirstDot(const CString& strText)
{
  const int nDot = strText.Find('.');
  return nDot >= 0 ? strText.Left(nDot) : strText;
}

CString WithXlsx(const CString& strPath)
{
  return CutFileExtension(strPath) + ".xlsx";
}
} // namespace

CString ReplaceBrackets(const CString& strText)
{
  CString s = strText;
  s.Replace('[', '(');
  s.Replace(']', ')');
  return s;
}

CString CutFileExtension(const CString& strPath)
{
  const int nStart = FileNameStart(strPath);
  const int nDot = strPath.ReverseFind('.');
  return nDot >= nStart ? strPath.Left(nDot) : strPath;
}

CString ProposeReportName(const CString& strLabel)
{
  // A dot in the label is part of a name, not an extension: the save dialog adds ".xlsx".
  return ReplaceBrackets(strLabel + "_계산서");
}

std::vector<CReportRunItem> MakeReportRunPlan(const CReportRunInput& in)
{
  std::vector<CReportRunItem> plan;
  const CString strChosen = ReplaceBrackets(in.strChosenPath);
  // The test word: the site name before its first "." when it has one, else empty.
  const CString strWord = in.strSiteName.Find('.') >= 0 ? BeforeFirstDot(in.strSiteName) : CString();
  const BOOL bHasWord = strWord.IsEmpty() || strChosen.Find(strWord.GetString()) >= 0;
  for (std::size_t i = 0; i < in.arrSide.size(); ++i)
  {
    CReportRunItem item;
    item.nSide = in.arrSide[i];
    item.nSection = i < in.arrSection.size() ? in.arrSection[i] : 0;
    const CString strLabel = i < in.arrLabel.size() ? in.arrLabel[i] : CString();
    if (i == 0 || in.nMode == 0)
      item.strPath = WithXlsx(strChosen);
    else if (bHasWord)
      item.strPath = ReplaceBrackets(Folder(strChosen) + strLabel + "_계산서") + ".xlsx";
    else
      item.strPath =
          ReplaceBrackets(Folder(strChosen) + BeforeFirstDot(in.strDocTitle) + "_" + strLabel + "_계산서") +
          ".xlsx";
    plan.push_back(item);
    if (in.nMode == 0)
      break;
  }
  return plan;
}

std::vector<CString> ExistingLaterTargets(const std::vector<CReportRunItem>& plan)
{
  std::vector<CString> out;
  for (std::size_t i = 1; i < plan.size(); ++i)
  {
    std::error_code error;
    if (std::filesystem::exists(plan[i].strPath.str(), error))
      out.push_back(plan[i].strPath);
  }
  return out;
}
