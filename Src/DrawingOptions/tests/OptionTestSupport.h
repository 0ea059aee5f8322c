// What the option tests share: a main window that records the bus messages it gets, and the
// option sheet on a tiny project with a drawing set, recording message boxes and scripted file
// dialogs, run modally with a script playing the user.
#pragma once

#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OutDrawingOptionData.h"
#include "Sheet/OptionSheet.h"
#include "Sheet/OptionSheetContext.h"

#include "DrawStd.h"
#include "FileDialogService.h"
#include "Grid/GridDriver.h"
#include "Fixture/TinyProject.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <functional>
#include <memory>
#include <vector>

// The grid of an id on the sheet's page in front, as the user reaches it.
inline CGridDriver PageGrid(COptionSheet& sheet, UINT nID)
{
  return CDialogDriver(*sheet.GetActivePage()).Grid(nID);
}

// Plays the main window for the life of the object and records what it is sent.
struct CRecordingMainWindow
{
  std::vector<CBusMessage> seen;
  CBusTarget target{[this](const CBusMessage& m)
                    {
                      seen.push_back(m);
                      return LRESULT{0};
                    }};
  HWND previous = GetMainWindow();
  CRecordingMainWindow() { SetMainWindow(target); }
  ~CRecordingMainWindow() { SetMainWindow(previous); }
};

// The option sheet's surroundings: nSites sites, their records made, a drawing set, the document's
// current structure and its modified mark counted.
class COptionSheetHarness
{
public:
  explicit COptionSheetHarness(int nSites = 2) : project(nSites)
  {
    SetUiThread();
    root.SetDataStd(&project.Root());
    root.MakeDrawingOption(-1);
  }

  COutDrawingOptionData& Record(int i) { return *root.GetDrawingOption(i); }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(boxes.Get()); }
  CScriptedFileDialogs& Files() { return *static_cast<CScriptedFileDialogs*>(files.Get()); }

  // Runs the sheet on page nPage with script as the user; the sheet's result.
  INT_PTR Run(int nPage, const std::function<void(COptionSheet&, CDialogDriver&)>& script)
  {
    COptionSheet sheet(kOptionSheetCaption, nullptr, static_cast<UINT>(nPage));
    sheet.SetContext(&context);
    CScopedModalScript run(0, [&](CDialogDriver& driver) { script(sheet, driver); });
    return sheet.DoModal();
  }

  // Messages of the project's making (a section database that is not there) are not the sheet's.
  CScopedMessageBoxService projectBoxes{std::make_unique<CRecordingMessageBox>()};
  ksar::test::CTinyProject project;
  CKsarOutDrawingOptionStd root;
  CDrawStd drawSet;
  int currentStructure = 0;
  int documentMarks = 0;
  COptionSheetContext context{&project.Root(), &root, &drawSet, currentStructure,
                              [this] { ++documentMarks; }};
  CRecordingMainWindow mainWindow;
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CScopedFileDialogService files{std::make_unique<CScriptedFileDialogs>()};
};
