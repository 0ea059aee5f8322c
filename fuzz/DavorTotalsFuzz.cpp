// Fuzz target of the DAVOR ".tot" summary (read with an empty listing): each input is read against
// a model without stages and one with stages and supports; every read ends in a status with
// bounded, finite results.
#include "FuzzSupport.h"
#include "ResultFuzzModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  for (const auto shape : {ksar::fuzz::ResultModel::Empty, ksar::fuzz::ResultModel::ThreeStages})
  {
    CTDM_Manager m;
    ksar::fuzz::MakeResultModel(m, 0, shape);
    const std::string_view bytes = ksar::fuzz::AsBytes(data, size);
    ksar::fuzz::ReadResultFiles(m, std::string_view(), &bytes);
  }
  return 0;
}
