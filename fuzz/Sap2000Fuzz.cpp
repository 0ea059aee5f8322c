// Fuzz target of the SAP2000 text-model import of a mesh layer: every input imports (whatever it
// holds) or fails with a clean CException, and the layer's services run over what was imported.
#include "FuzzSupport.h"

#include "Layer/MeshLayer.h"

#include "Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string path = ksar::fuzz::WriteScratchFile("model.s2k", ksar::fuzz::AsBytes(data, size));
  CMeshLayer layer;
  try
  {
    layer.ImportSAP2000(CString(path.c_str()));
  }
  catch (const CException&)
  {
    return 0;
  }
  (void)layer.GetMaxElevation();
  (void)layer.GetMinElevation();
  layer.SetRecNodeElement();
  return 0;
}
