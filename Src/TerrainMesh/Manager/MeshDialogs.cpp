// The installed factory of the mesh manager's dialogs.
#include "Manager/MeshDialogs.h"

#include <mutex>

namespace
{

std::mutex g_mutex;
MeshDialogFactory g_factory;

} // namespace

MeshDialogFactory InstallMeshDialogFactory(MeshDialogFactory factory)
{
  const std::lock_guard<std::mutex> lock(g_mutex);
  std::swap(g_factory, factory);
  return factory;
}

std::unique_ptr<IMeshDialog> CreateMeshDialog(MeshDialogKind kind, CMeshDataStd* pManager)
{
  MeshDialogFactory factory;
  {
    const std::lock_guard<std::mutex> lock(g_mutex);
    factory = g_factory;
  }
  if (factory)
    if (std::unique_ptr<IMeshDialog> p = factory(kind, pManager))
      return p;
  return std::make_unique<CMeshDialogState>(kind, pManager);
}
