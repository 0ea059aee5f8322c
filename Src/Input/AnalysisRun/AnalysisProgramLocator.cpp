// The program lookup of the analysis runs: stored texts to folders, folders to executables.
#include "AnalysisProgramLocator.h"

#include "ProgramFolders.h"
#include "WinApp.h"

#include <cctype>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Turns a stored folder text into the executable a run starts. Locate maps the text with
// MapFolder, checks that the folder exists, then searches it through FindExecutable and
// FindFileNoCase. On success the program record is filled; on failure the caller gets FALSE and a
// message naming the folder. Only an EXCAV search moves on to the bundled folder when its own
// folder holds no program.
BOOL IsFolder(const CString& strPath)
{
  struct stat st
  {
  };
  return !strPath.IsEmpty() && stat(strPath, &st) == 0 && S_ISDIR(st.st_mode);
}

// A text the other platform stored: a drive letter or a backslash.
BOOL IsWindowsText(const CString& strText)
{
  // The cast is needed because isalpha is undefined for negative char values, which bytes of
  // Korean text can be.
  const int n = strText.GetLength();
  if (n >= 2 && std::isalpha(static_cast<unsigned char>(strText[0])) && strText[1] == ':')
    return TRUE;
  return strText.Find('\\') >= 0;
}

CString WithoutTrailingSlash(CString strPath)
{
  // The length test keeps the root "/" itself, while "/opt/x//" becomes "/opt/x".
  while (strPath.GetLength() > 1 && strPath[strPath.GetLength() - 1] == '/')
    strPath = strPath.Left(strPath.GetLength() - 1);
  return strPath;
}

} // namespace

CString CAnalysisProgramLocator::GetBundledFolder()
{
  return GetResourceFolder() + "/davor";
}

CString CAnalysisProgramLocator::MapFolder(const CString& strStored, const char* pszProfileKey,
                                           BOOL& bBundled)
{
  bBundled = FALSE;
  CString strText = strStored;
  strText.Trim();
  // Existence is not tested here; Locate does that.
  if (!strText.IsEmpty() && !IsWindowsText(strText))
    return WithoutTrailingSlash(strText);
  CString strMapped = AfxGetApp()->GetProfileString(kProfileSection, pszProfileKey, "");
  strMapped.Trim();
  if (!strMapped.IsEmpty())
    return WithoutTrailingSlash(strMapped);
  // Set only on this last way out, when neither the stored text nor the profile gave a folder.
  bBundled = TRUE;
  return GetBundledFolder();
}

CString CAnalysisProgramLocator::FindFileNoCase(const CString& strFolder, const CString& strName,
                                                BOOL bExecutable)
{
  DIR* pDir = opendir(strFolder);
  if (!pDir)
    return CString();
  CString strWanted = strName;
  strWanted.MakeLower();
  CString strFound;
  while (const dirent* pEntry = readdir(pDir))
  {
    CString strEntry(pEntry->d_name);
    CString strLower = strEntry;
    strLower.MakeLower();
    if (strLower != strWanted)
      continue;
    const CString strPath = strFolder + "/" + strEntry;
    struct stat st
    {
    };
    // stat follows links, so a link to a regular file counts too.
    if (stat(strPath, &st) == 0 && S_ISREG(st.st_mode) && (!bExecutable || access(strPath, X_OK) == 0))
    {
      // Of names differing in case only, take the same one on every call.
      if (strFound.IsEmpty() || strPath < strFound)
        strFound = strPath;
    }
  }
  closedir(pDir);
  return strFound;
}

CString CAnalysisProgramLocator::FindExecutable(const CString& strFolder, const char* pszName)
{
  // The plain name wins when the folder holds both forms.
  const CString strPlain = FindFileNoCase(strFolder, pszName, TRUE);
  return strPlain.IsEmpty() ? FindFileNoCase(strFolder, CString(pszName) + ".exe", TRUE) : strPlain;
}

CString CAnalysisProgramLocator::GetPathMessage(LONG nProgram, const CString& strFolder)
{
  CString strMessage;
  strMessage.Format("%s 경로가 이상합니다.\n단면도설정 해석옵션창에서 확인하세요\n(%s)",
                    nProgram == 1 ? "EXCAV" : "DAVOR", strFolder.GetString());
  return strMessage;
}

BOOL CAnalysisProgramLocator::Locate(LONG nProgram, BOOL bConstruction, CAnalysisProgram& program,
                                     CString& strMessage) const
{
  // Clears what an earlier call left, so a failure cannot return an old program or message.
  program = CAnalysisProgram();
  strMessage.Empty();
  const BOOL bExcav = nProgram == 1;
  BOOL bBundled = FALSE;
  const CString strFolder =
      MapFolder(bExcav ? m_strExcavPath : m_strDavorPath, bExcav ? kProfileExcav : kProfileDavor, bBundled);
  program.strFolder = strFolder;
  program.bBundled = bBundled;
  // A missing folder ends the search for EXCAV too; the bundled engine is tried only after an
  // existing folder yields nothing.
  if (!IsFolder(strFolder))
  {
    strMessage = GetPathMessage(nProgram, strFolder);
    return FALSE;
  }
  if (bExcav)
  {
    // With the bundled folder already chosen, "ExcavW" is not looked for.
    if (!bBundled)
    {
      program.strProgram = FindExecutable(strFolder, "ExcavW");
      if (!program.strProgram.IsEmpty())
      {
        program.bForeignExcav = TRUE;
        return TRUE;
      }
      program.strProgram = FindExecutable(strFolder, "sxr");
      if (!program.strProgram.IsEmpty())
        return TRUE;
    }
    // The shipped engine reads EXCAV decks too.
    program.strFolder = GetBundledFolder();
    // Folder and flag change together, so the record describes the bundled engine and a message
    // below names the folder searched last.
    program.bBundled = TRUE;
    program.strProgram = FindExecutable(program.strFolder, "sxr");
  }
  else
  {
    program.strProgram = FindExecutable(strFolder, "sxr");
    if (program.strProgram.IsEmpty() && !bConstruction)
      program.strProgram = FindExecutable(strFolder, "sxdemo");
  }
  if (program.strProgram.IsEmpty())
  {
    strMessage = GetPathMessage(nProgram, program.strFolder);
    return FALSE;
  }
  return TRUE;
}
