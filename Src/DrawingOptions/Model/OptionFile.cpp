// The ".kso" option files, written through a save object and read through the root's own stream.
#include "Model/OptionFile.h"

#include "Model/KsarOutDrawingOptionStd.h"

#include "Archive.h"
#include "Exceptions.h"
#include "File.h"
#include "SaveFile.h"

void SaveOptionFile(const CString& path, CKsarOutDrawingOptionStd& root)
{
  CSaveFile file(path);
  CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
  root.Serialize(ar);
  ar.Close();
  file.Commit();
}

BOOL LoadOptionFile(const CString& path, CKsarOutDrawingOptionStd& root, CString& error)
{
  try
  {
    CFile file(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
    CArchive ar(&file, CArchive::load);
    // The root's load reads aside and takes the values over only at the end.
    root.Serialize(ar);
    return TRUE;
  }
  catch (const CException& e)
  {
    error = e.GetMessageText();
    return FALSE;
  }
}
