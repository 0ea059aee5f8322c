// Fuzz target of the ".ksx" exchange file: every input parses or is refused with a reason, and a
// refusal leaves the records as they were; a parsed file holds no more sites than one import takes.
#include "FuzzSupport.h"

#include "Import/ImportLimits.h"
#include "Import/KsxFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CKsxFile file;
  file.strProject[0] = "BEFORE";
  CString strReason;
  if (!ParseKsxBytes(std::string(ksar::fuzz::AsBytes(data, size)), file, strReason))
  {
    if (strReason.IsEmpty())
      ksar::fuzz::Fail("a refused exchange file gives no reason");
    if (file.producer != KsxProducer::None || file.strProject[0] != "BEFORE" || !file.sites.empty())
      ksar::fuzz::Fail("a refused exchange file changed the records");
    return 0;
  }
  if (file.sites.size() > static_cast<std::size_t>(kMaxImportSites))
    ksar::fuzz::Fail("an exchange file with more sites than one import takes was read");
  return 0;
}
