// Reading and writing the support-detail data file.
#include "Frame/SupportDetailFile.h"

#include "Frame/FrameSurface.h"
#include "Frame/UnitSystemChange.h"

#include "Document/KsarDoc.h"
#include "Root/KsarDataStd.h"

#include "Archive.h"
#include "Dialog/FileDialog.h"
#include "FileBytes.h"
#include "File.h"
#include "MessageBox.h"
#include "SaveFile.h"

#include <string>
#include <vector>

namespace
{

inline constexpr char kKsdExtension[] = "*.ksd";
inline constexpr char kKsdFilter[] = "ksd file (.ksd)|*.ksd||";
// A data file is a catalogue, far below this; a larger file is not one.
inline constexpr std::size_t kKsdMaxFileSize = 256u * 1024u * 1024u;

BOOL PromptPath(BOOL bOpen, CString& strPath)
{
  CFileDialog dlg(bOpen, kKsdExtension, nullptr,
                  bOpen ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  kKsdFilter);
  dlg.m_ofn.lpstrTitle = bOpen ? "ksd file Open" : "ksd file Save";
  if (dlg.DoModal() != IDOK)
    return FALSE;
  strPath = dlg.GetPathName();
  return TRUE;
}

} // namespace

BOOL ReadSupportDetailFile(CKsarDoc& doc, IFrameSurface& surface)
{
  CKsarDataStd* pData = doc.m_pDataStd;
  CString strPath;
  if (!pData || !PromptPath(TRUE, strPath))
    return FALSE;
  try
  {
    std::string bytes;
    int nOsError = 0;
    if (!ksar::core::ReadFileBytes(strPath.str(), kKsdMaxFileSize + 1, bytes, nOsError))
      throw CFileException(CFileException::fileNotFound, nOsError, strPath);
    if (bytes.size() > kKsdMaxFileSize)
      throw CArchiveException(CArchiveException::badIndex, "파일이 너무 큽니다");
    CMemFile file(std::vector<BYTE>(bytes.begin(), bytes.end()));
    CArchive ar(&file, CArchive::load);
    pData->SerializeZur(ar);
  }
  catch (const CException& e)
  {
    CString strMessage;
    strMessage.Format(CString(kMsgSupportDetailUnreadable), strPath, e.GetMessageText());
    AfxMessageBox(strMessage, MB_OK | MB_ICONERROR);
    return FALSE;
  }
  pData->SetStringUnitType();
  const int nSelection = pData->IsSI() ? 1 : 0;
  surface.SetUnitBoxSelection(ApplyUnitSystemSelection(*pData, nSelection, doc.GetInputLink()));
  doc.SetModifiedFlag();
  return TRUE;
}

BOOL WriteSupportDetailFile(CKsarDoc& doc)
{
  CKsarDataStd* pData = doc.m_pDataStd;
  CString strPath;
  if (!pData || !PromptPath(FALSE, strPath))
    return FALSE;
  try
  {
    CSaveFile file(strPath);
    {
      CArchive ar(&file, CArchive::store);
      pData->SerializeZur(ar);
      ar.Close();
    }
    file.Commit();
  }
  catch (const CException& e)
  {
    CString strMessage;
    strMessage.Format(CString(kMsgSupportDetailUnwritable), strPath, e.GetMessageText());
    AfxMessageBox(strMessage, MB_OK | MB_ICONERROR);
    return FALSE;
  }
  return TRUE;
}
