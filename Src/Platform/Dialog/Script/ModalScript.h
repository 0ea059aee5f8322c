// Scripted answers of modal runs: a script queued for the next DoModal of a template id plays the
// user's part on the dialog; runs without a script, and scripts that leave their dialog open, end
// with IDCANCEL and are recorded so tests can assert there were none.
#pragma once

#include "Types.h"

#include <functional>
#include <vector>

class CDialog;
class CDialogDriver;

using ModalScript = std::function<void(CDialogDriver&)>;

// Queues a script for the next DoModal of template nIDD (0: of any template) for the life of the
// object; an unused script is dropped when the object goes. Scripts of one id run in queue order.
class CScopedModalScript
{
public:
  CScopedModalScript(UINT nIDD, ModalScript script);
  ~CScopedModalScript();
  CScopedModalScript(const CScopedModalScript&) = delete;
  CScopedModalScript& operator=(const CScopedModalScript&) = delete;

  // TRUE once a DoModal took the script.
  BOOL WasUsed() const;

private:
  int m_nToken;
};

// Runs the script queued for the dialog's template, as the headless front end's modal run does.
void RunModalScript(CDialog& dialog);

// Template ids of the modal runs that had no script, in order.
const std::vector<UINT>& UnscriptedModals();
// Template ids of the modal runs whose script left the dialog open.
const std::vector<UINT>& ModalsLeftOpen();
void ClearModalRecords();
