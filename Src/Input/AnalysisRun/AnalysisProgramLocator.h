// CAnalysisProgramLocator: which program runs an analysis deck. The project keeps the program
// folders as the texts the user stored (Windows folders by default); they are mapped to folders of
// this machine and the program is looked up there, falling back to the engine shipped with the
// program.
#pragma once

#include "String.h"
#include "Types.h"

// The program a run starts.
struct CAnalysisProgram
{
  CString strProgram;         // full path of the executable
  CString strFolder;          // the folder it was found in
  BOOL bBundled = FALSE;      // the engine shipped in the resource folder (its files are never written)
  BOOL bForeignExcav = FALSE; // a foreign "ExcavW": started detached, never awaited
};

class CAnalysisProgramLocator
{
public:
  // The profile section and keys that map stored Windows folder texts to folders of this machine.
  static constexpr const char* kProfileSection = "Analysis Programs";
  static constexpr const char* kProfileDavor = "DAVOR";
  static constexpr const char* kProfileExcav = "EXCAV";

  // strDavorPath and strExcavPath: the project root's stored folder texts.
  CAnalysisProgramLocator(const CString& strDavorPath, const CString& strExcavPath)
      : m_strDavorPath(strDavorPath), m_strExcavPath(strExcavPath)
  {
  }

  // Finds the program of nProgram (0 DAVOR, 1 EXCAV). DAVOR takes "sxr" of its folder, and for an
  // excavation-stage run (bConstruction FALSE) "sxdemo" when "sxr" is missing. EXCAV takes
  // "ExcavW" of its folder (foreign), else "sxr" of that folder, else the bundled "sxr". Names
  // match case-insensitively with or without ".exe"; only a regular executable file counts.
  // FALSE with the message to show (naming the folder searched) when there is none.
  BOOL Locate(LONG nProgram, BOOL bConstruction, CAnalysisProgram& program, CString& strMessage) const;

  // The folder of this machine a stored text names: an absolute path as it is; a text with a drive
  // letter or a backslash, or an empty one, through the profile key, else the bundled engine's
  // folder (bBundled set). No trailing '/'.
  static CString MapFolder(const CString& strStored, const char* pszProfileKey, BOOL& bBundled);
  // The bundled engine's folder: the resource folder's "davor".
  static CString GetBundledFolder();
  // The regular executable file of the folder whose name is strName or strName + ".exe" in any
  // letter case; empty when there is none (or the folder cannot be read).
  static CString FindExecutable(const CString& strFolder, const char* pszName);
  // The regular file (an executable one with bExecutable) of the folder named strName in any
  // letter case; empty when there is none.
  static CString FindFileNoCase(const CString& strFolder, const CString& strName, BOOL bExecutable);
  // The message of a missing program folder or program.
  static CString GetPathMessage(LONG nProgram, const CString& strFolder);

private:
  CString m_strDavorPath;
  CString m_strExcavPath;
};
