// The harness's store and load through a memory file.
#include "DrawingSetHarness.h"

#include "Archive.h"
#include "File.h"

namespace ksar::test
{

std::vector<BYTE> CDrawingSetHarness::Store()
{
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  set.Serialize(ar);
  ar.Close();
  return file.GetBytes();
}

void CDrawingSetHarness::Load(const std::vector<BYTE>& bytes)
{
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  set.Serialize(ar);
}

} // namespace ksar::test
