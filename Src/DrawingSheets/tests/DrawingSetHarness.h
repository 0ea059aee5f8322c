// CDrawingSetHarness: a fixture project wired as the document wires its drawing set: data root,
// catalogue, drawing environments, option root and the manager, with a recording message box.
#pragma once

#include "Fixture/TinyProject.h"
#include "MessageBox.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OutDrawingOptionData.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"

#include <memory>
#include <vector>

namespace ksar::test
{

class CDrawingSetHarness
{
public:
  explicit CDrawingSetHarness(int nSites = 2) : project(nSites)
  {
    options.SetDataStd(&project.Root());
    options.MakeDrawingOption(-1);
    set.m_pDataStd = &project.Root();
    set.m_pDBDataStd = &project.Catalogue();
    set.m_pOptionStd = &options;
    set.m_pPelmoOptionDoc = &environments;
    project.Root().m_pOutDrawStd = &set;
  }

  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(boxes.Get()); }
  COutDrawingOptionData& Option(LONG nSite) { return *options.GetDrawingOption(nSite); }
  // The project's stored drawing-set part.
  std::vector<BYTE> Store();
  // Loads the bytes into the set (throws as the set's load throws).
  void Load(const std::vector<BYTE>& bytes);

  // The project's own messages (a missing section database) go to their own recorder.
  CScopedMessageBoxService projectBoxes{std::make_unique<CRecordingMessageBox>()};
  CTinyProject project;
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CPelmoOptionStd environments{5};
  CKsarOutDrawingOptionStd options;
  CKsarOutDrawStd set;
};

} // namespace ksar::test
