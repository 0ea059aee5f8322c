// The window side of the mesh manager's two modeless dialogs (the alignment mesh dialog and the measure
// dialog), realised by the GUI through an installed factory; without one the manager keeps plain state
// dialogs that record what they are given.
#pragma once

#include "Types.h"

#include <cstdint>
#include <functional>
#include <memory>

class CMeshDataStd;
class CMeshLayer;
class CVxRenderWnd;
class CWnd;

// The dialog templates of the two dialogs.
inline constexpr UINT IDD_MESH_ALIGNMENT_DLG = 2999;
inline constexpr UINT IDD_MESH_MEASURE_DLG = 3001;

enum class MeshDialogKind : std::int32_t
{
  Alignment = 0,
  Measure = 1,
};

class IMeshDialog
{
public:
  virtual ~IMeshDialog() = default;
  virtual void SetParentWnd(CWnd* pParent) = 0;
  virtual void SetRenderWnd(CVxRenderWnd* pRenderWnd) = 0;
  // The layer the dialog works on (the measure dialog; the alignment dialog reads the current layer).
  virtual void SetMeshLayer(CMeshLayer* pLayer) = 0;
  virtual CMeshLayer* GetMeshLayer() const = 0;
  // TRUE once the window exists; CreateFromTemplate makes it (it is hidden, not destroyed, when closed).
  virtual BOOL HasWindow() const = 0;
  virtual void CreateFromTemplate(UINT nTemplate) = 0;
  virtual void Show() = 0;
};

// Makes the dialog of a kind for a manager (which it may keep as its back pointer).
using MeshDialogFactory = std::function<std::unique_ptr<IMeshDialog>(MeshDialogKind, CMeshDataStd*)>;

// Installs the factory that managers built from now on use; returns the previous one. An empty factory
// (the default) gives plain state dialogs.
MeshDialogFactory InstallMeshDialogFactory(MeshDialogFactory factory);
// The dialog the installed factory makes (a CMeshDialogState without one).
std::unique_ptr<IMeshDialog> CreateMeshDialog(MeshDialogKind kind, CMeshDataStd* pManager);

// A dialog without a window: it keeps its settings and counts its windows and showings.
class CMeshDialogState : public IMeshDialog
{
public:
  CMeshDialogState(MeshDialogKind kind, CMeshDataStd* pManager) : m_kind(kind), m_pManager(pManager) {}

  void SetParentWnd(CWnd* pParent) override { m_pParent = pParent; }
  void SetRenderWnd(CVxRenderWnd* pRenderWnd) override { m_pRenderWnd = pRenderWnd; }
  void SetMeshLayer(CMeshLayer* pLayer) override { m_pLayer = pLayer; }
  CMeshLayer* GetMeshLayer() const override { return m_pLayer; }
  BOOL HasWindow() const override { return m_nTemplate != 0; }
  void CreateFromTemplate(UINT nTemplate) override
  {
    m_nTemplate = nTemplate;
    ++m_nCreated;
  }
  void Show() override { ++m_nShown; }

  MeshDialogKind m_kind;
  CMeshDataStd* m_pManager;
  CWnd* m_pParent = nullptr;
  CVxRenderWnd* m_pRenderWnd = nullptr;
  CMeshLayer* m_pLayer = nullptr;
  UINT m_nTemplate = 0;
  int m_nCreated = 0;
  int m_nShown = 0;
};
