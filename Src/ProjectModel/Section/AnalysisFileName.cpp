// The naming rule of the analysis files, shared by the input pages and the design report.
#include "Section/AnalysisFileName.h"

#include "Site/KsarObj.h"
#include "Text/CommaText.h"

#include <algorithm>

namespace
{
// The path without the file name's extension; a dot in a folder name is not an extension.
CString WithoutExtension(const CString& strPath)
{
  const int nSlash = std::max(strPath.ReverseFind('/'), strPath.ReverseFind('\\'));
  const int nDot = strPath.ReverseFind('.');
  return nDot > nSlash ? strPath.Left(nDot) : strPath;
}

// A site name as a part of a file name: no blanks and no path separators.
CString FileNamePart(const CString& strName)
{
  CString strPart;
  for (int i = 0; i < strName.GetLength(); ++i)
  {
    const char ch = strName[i];
    if (ch != ' ' && ch != '/' && ch != '\\')
      strPart += ch;
  }
  return strPart;
}

const char* Extension(AnalysisFileKind kind)
{
  switch (kind)
  {
  case AnalysisFileKind::Output:
    return ".out";
  case AnalysisFileKind::Total:
    return ".tot";
  case AnalysisFileKind::Input:
    break;
  }
  return ".dat";
}
} // namespace

CString GetAnalysisFileName(const CString& strProjectPath, const CKsarObj* pSite, LONG nSection, LONG nSide,
                            AnalysisFileKind kind, BOOL bConstruction, BOOL bUsePicked,
                            const CString& strPickedFile)
{
  const BOOL bRunsItself = pSite && pSite->m_bUseDavor;
  if (kind != AnalysisFileKind::Input && bUsePicked && !bRunsItself && !strPickedFile.IsEmpty())
    return strPickedFile;
  CString strName = WithoutExtension(strProjectPath);
  strName += "_";
  if (pSite)
    strName += FileNamePart(pSite->GetName());
  strName += "_단면";
  strName += GetStringPlainNumber(nSection + 1);
  strName += "-";
  strName += GetStringPlainNumber(nSide + 1);
  if (bConstruction)
    strName += "_시공단계";
  strName += Extension(kind);
  return strName;
}
