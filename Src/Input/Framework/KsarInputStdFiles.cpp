// The input manager's analysis file names: "<project path without extension>_<site>_단면<s>-<d>",
// with the construction suffix and the extension of the file kind.
#include "KsarInputStd.h"

#include "InputDocument.h"
#include "ProgramSettingMng.h"
#include "Site/KsarObj.h"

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
} // namespace

CString CKsarInputStd::BuildFemName(const CKsarObj* pSite, LONG nSection, LONG nSide, BOOL bConstruction,
                                    const char* pszExt) const
{
  CString strName = WithoutExtension(m_pDoc ? m_pDoc->GetPathName() : CString());
  strName += "_";
  if (pSite)
    strName += FileNamePart(pSite->GetName());
  strName += "_단면";
  strName += CProgramSettingMng::Comma(nSection + 1);
  strName += "-";
  strName += CProgramSettingMng::Comma(nSide + 1);
  if (bConstruction)
    strName += "_시공단계";
  strName += pszExt;
  return strName;
}

CString CKsarInputStd::GetFemFileName(const CKsarObj* pSite, LONG nSection, LONG nSide,
                                      BOOL bConstruction) const
{
  return BuildFemName(pSite, nSection, nSide, bConstruction, ".dat");
}

CString CKsarInputStd::PickedOrBuilt(const CKsarObj* pSite, LONG nSection, LONG nSide, BOOL bUsePicked,
                                     BOOL bConstruction, const char* pszExt) const
{
  const BOOL bRunsItself = pSite && pSite->m_bUseDavor;
  if (!bUsePicked || bRunsItself || m_strDavorOutFile.IsEmpty())
    return BuildFemName(pSite, nSection, nSide, bConstruction, pszExt);
  return m_strDavorOutFile;
}

CString CKsarInputStd::GetFemOutFileName(const CKsarObj* pSite, LONG nSection, LONG nSide, BOOL bUsePicked,
                                         BOOL bConstruction) const
{
  return PickedOrBuilt(pSite, nSection, nSide, bUsePicked, bConstruction, ".out");
}

CString CKsarInputStd::GetFemTotFileName(const CKsarObj* pSite, LONG nSection, LONG nSide, BOOL bUsePicked,
                                         BOOL bConstruction) const
{
  return PickedOrBuilt(pSite, nSection, nSide, bUsePicked, bConstruction, ".tot");
}
