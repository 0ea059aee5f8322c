// The input tests' project: the tiny project wired to the input manager.
#include "InputTestProject.h"

#include "KsarInputBaseDlg.h"

#include "Command/CmdManage.h"
#include "Manager/MeshDataStd.h"
#include "Commands/InputCommands.h"
#include "Window/Styles.h"

#include <stdexcept>

// Assembles an input environment around a small project and joins its parts through raw pointers
// held by the root. The project is the first member, so the root outlives the parts it points to,
// and the destructor clears or restores those pointers.
CInputTestProject::CInputTestProject(int nSites) : m_project(nSites)
{
  m_orbent.SetUserData(&Root());
  m_orbent.CreateFixedLt();
  RegisterInputCommands(m_orbent);
  Manage().SetJournal(&m_journal);
  Root().m_pOrbentStd = &m_orbent;
  m_render.m_pVxManage = m_orbent.GetCmdManage();
  const CRect rcTree(0, 0, 200, 400);
  m_inputTree.Create(WS_CHILD | WS_VISIBLE, rcTree, nullptr, 1);
  m_setupTree.Create(WS_CHILD | WS_VISIBLE, rcTree, nullptr, 2);

  m_pInput = std::make_unique<CKsarInputStd>();
  m_pInput->SetDocument(&m_doc);
  m_pInput->SetDataStd(&Root());
  m_pInput->SetDBDataStd(&m_project.Catalogue());
  m_pInput->SetOptionStd(&m_option);
  m_pInput->OnChangeRender(&m_render);
  m_pInput->SetInputTreeCtrl(&m_inputTree);
  m_pInput->SetSetupTreeCtrl(&m_setupTree);
  Root().m_pInputStd = m_pInput.get();
  // The main window keeps a reference to the input manager, so it is made after the manager and
  // destroyed before it.
  m_pMainWindow = std::make_unique<CRecordingMainWindow>(*m_pInput);
}

CInputTestProject::~CInputTestProject()
{
  // Without this check a project that never called WireModelToCommands would have its mesh pointer
  // replaced by the null m_pMeshBefore.
  if (m_pMeshOnCommands)
    Root().m_pMeshDataStd = m_pMeshBefore;
  // The journal array is declared after the command generator and so is destroyed before it; the
  // manager must let go of it first.
  Manage().SetJournal(nullptr);
  m_pMainWindow.reset();
  m_pInput.reset();
  Root().m_pInputStd = nullptr;
  Root().m_pOrbentStd = nullptr;
}

CKsarInputBaseDlg& CInputTestProject::Page(UINT nMenuId)
{
  CKsarInputBaseDlg* pPage = m_pInput->GetDialogByMenuID(nMenuId);
  if (!pPage)
    throw std::logic_error("no input page of that menu id");
  return *pPage;
}

CDialogDriver CInputTestProject::Open(UINT nMenuId)
{
  CKsarInputBaseDlg& page = Page(nMenuId);
  m_pInput->InvalidateDialog(nMenuId);
  return CDialogDriver(page);
}

std::vector<CString> CInputTestProject::Journal() const
{
  std::vector<CString> lines;
  for (INT_PTR i = 0; i < m_journal.GetSize(); ++i)
    lines.push_back(m_journal[i]);
  return lines;
}

void CInputTestProject::WireModelToCommands()
{
  // Call this once per project: a second call would save the replacement as the pointer to
  // restore.
  m_pMeshBefore = Root().m_pMeshDataStd;
  m_pMeshOnCommands = std::make_unique<CMeshDataStd>(m_orbent.GetCmdManage());
  Root().m_pMeshDataStd = m_pMeshOnCommands.get();
}
