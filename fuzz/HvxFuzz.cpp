// Fuzz target of the ".hvx" ground exchange file: every input loads or is refused with a reason;
// a refusal leaves the records as they were; a loaded file's triangles index their own surface's
// points and it holds no more sites than one import takes.
#include "FuzzSupport.h"

#include "Import/HalvernExg.h"
#include "Import/ImportLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CHalvernExg exg;
  exg.m_strText[0] = "BEFORE";
  if (!exg.LoadBytes(std::string(ksar::fuzz::AsBytes(data, size))))
  {
    if (exg.GetError().IsEmpty())
      ksar::fuzz::Fail("a refused ground exchange file gives no reason");
    if (exg.m_strText[0] != "BEFORE" || exg.m_natural.points.GetSize() != 0 || !exg.m_outlines.empty() ||
        !exg.m_borings.empty())
      ksar::fuzz::Fail("a refused ground exchange file changed the records");
    return 0;
  }
  for (const CHvxSurface* pSurface : {&exg.m_natural, &exg.m_excavation})
    for (const CVxThreeNode& t : pSurface->triangles)
      for (const int n : {t.n1, t.n2, t.n3})
        if (n < 0 || n >= pSurface->points.GetSize())
          ksar::fuzz::Fail("a triangle indexes outside its surface's points");
  if (exg.m_outlines.size() > static_cast<std::size_t>(kMaxImportSites))
    ksar::fuzz::Fail("a ground exchange file with more sites than one import takes was read");
  return 0;
}
