// The input manager's analysis file names: the project's one naming rule with the manager's
// document path and picked result file.
#include "KsarInputStd.h"

#include "InputDocument.h"
#include "Section/AnalysisFileName.h"

namespace
{
// Asked anew for each file name, so a changed document path shows in the next one; without a
// document the naming rule gets an empty path.
CString ProjectPath(const IInputDocument* pDoc)
{
  return pDoc ? pDoc->GetPathName() : CString();
}
} // namespace

CString CKsarInputStd::GetFemFileName(const CKsarObj* pSite, LONG nSection, LONG nSide,
                                      BOOL bConstruction) const
{
  // An input file has no picked alternative, so the last two arguments keep their defaults.
  return GetAnalysisFileName(ProjectPath(m_pDoc), pSite, nSection, nSide, AnalysisFileKind::Input,
                             bConstruction);
}

CString CKsarInputStd::GetFemOutFileName(const CKsarObj* pSite, LONG nSection, LONG nSide, BOOL bUsePicked,
                                         BOOL bConstruction) const
{
  // The picked path goes along even when bUsePicked is FALSE; GetAnalysisFileName chooses.
  return GetAnalysisFileName(ProjectPath(m_pDoc), pSite, nSection, nSide, AnalysisFileKind::Output,
                             bConstruction, bUsePicked, m_strDavorOutFile);
}

CString CKsarInputStd::GetFemTotFileName(const CKsarObj* pSite, LONG nSection, LONG nSide, BOOL bUsePicked,
                                         BOOL bConstruction) const
{
  // Passes the same m_strDavorOutFile as the output request; only the kind differs.
  return GetAnalysisFileName(ProjectPath(m_pDoc), pSite, nSection, nSide, AnalysisFileKind::Total,
                             bConstruction, bUsePicked, m_strDavorOutFile);
}
