// The toolkit's print dialog driven as a user prints to a file: the print data aimed at the dialog's
// "Print to File" printer and a PDF path, and the dialog's Print pressed once it shows that printer.
// Names no toolkit type but the print data it fills.
#pragma once

#include <memory>
#include <string>

class wxPrintData;

// Aims the print data at the print dialog's file printer writing a PDF to the absolute path.
void AimAtPrintToFile(wxPrintData& data, const std::string& strPdfPath);

// While it lives, presses Print on the toolkit's print dialog as soon as the dialog shows with a
// printer selected (polled every 100 ms on the toolkit's loop, which the dialog's own loop runs).
class CPrintDialogConfirmer
{
public:
  CPrintDialogConfirmer();
  ~CPrintDialogConfirmer();
  CPrintDialogConfirmer(const CPrintDialogConfirmer&) = delete;
  CPrintDialogConfirmer& operator=(const CPrintDialogConfirmer&) = delete;

  // The printer selected when Print was pressed; empty while it was not.
  const std::string& GetConfirmedPrinter() const { return m_strPrinter; }

private:
  struct CPoll;
  std::unique_ptr<CPoll> m_pPoll;
  std::string m_strPrinter;
};
