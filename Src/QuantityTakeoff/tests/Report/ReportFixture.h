// The quantity report over the tiny project: the take-off root wired as the document wires it, its
// dialog object and, on request, the dialog's window and a check-box tree as the quantity pane has.
#pragma once

#include "Report/KsarOutBMDlg.h"
#include "Root/KsarOutBMStd.h"

#include "Fixture/TinyProject.h"

#include "Tree/TreeCtrl.h"

#include <string>

namespace ksar::test
{

struct CReportFixture
{
  // nSites sites; with bQuantitySite site 0 is the quantity fixture site with three earthwork sections.
  explicit CReportFixture(int nSites, bool bQuantitySite = true);
  ~CReportFixture();

  // The computation and the node lists, as the pane's "수량산출" runs them.
  void ComputeAndBuild();
  // The dialog's window (hidden, over no parent) and a tree in it.
  void CreateWindows();

  CTinyProject project;
  CKsarOutBMStd root;
  CKsarOutBMDlg* pDlg = nullptr; // owned by the root
  CTreeCtrl tree;
};

// One line per node: "title|level|type|check|page|site|lists", lists a letter per list set
// (D records, B basis, S summary, R related summary, O quantity object).
std::string DumpNodes(const CBMTreeInfoList& list);

} // namespace ksar::test
