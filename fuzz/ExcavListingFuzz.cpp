// Fuzz target of the EXCAV listing with its support reactions: each input is read against
// a model without stages and one with stages and supports; every read ends in a status with
// bounded, finite results.
#include "FuzzSupport.h"
#include "ResultFuzzModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  for (const auto shape : {ksar::fuzz::ResultModel::Empty, ksar::fuzz::ResultModel::ThreeStages})
  {
    CTDM_Manager m;
    ksar::fuzz::MakeResultModel(m, 1, shape);
    ksar::fuzz::ReadResultFiles(m, ksar::fuzz::AsBytes(data, size), nullptr);
  }
  return 0;
}
