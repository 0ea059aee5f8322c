// Whole-file writes through the core's save file (sibling temp file, flush, rename).
#include "AtomicFile.h"

#include "SaveFile.h"

namespace ksar::host {

bool WriteFileAtomically(const std::string& path, std::string_view data, std::string& error)
{
  try
  {
    CSaveFile file(path.c_str());
    file.Write(data.data(), static_cast<UINT>(data.size()));
    file.Commit();
    return true;
  }
  catch (const CFileException& e)
  {
    error = e.GetMessageText().str();
    return false;
  }
}

} // namespace ksar::host
