// The print dialog driven through the print framework the toolkit loaded: its functions are looked up
// in the running process, so the tests need no development files of it.
#include "PrintToFile.h"

#include <wx/cmndata.h>
#include <wx/gtk/print.h>
#include <wx/timer.h>

#include <dlfcn.h>

#include <cstring>
#include <stdexcept>

namespace
{
// The response the print dialog's Print button gives.
constexpr int kResponseOk = -5;

struct CToplevelList
{
  void* pData;
  CToplevelList* pNext;
  CToplevelList* pPrev;
};

// A function of the loaded print framework; throws when the process has none of that name.
template <class F> F Lookup(const char* pszName)
{
  if (void* p = dlsym(RTLD_DEFAULT, pszName))
    return reinterpret_cast<F>(p);
  throw std::runtime_error(std::string("the toolkit has no ") + pszName);
}

// The name of the printer the shown print dialog has selected, and Print pressed on it; empty when
// no print dialog shows a printer yet.
std::string PressPrintWhenReady()
{
  const auto listToplevels = Lookup<CToplevelList* (*)()>("gtk_window_list_toplevels");
  const auto freeList = Lookup<void (*)(CToplevelList*)>("g_list_free");
  const auto typeName = Lookup<const char* (*)(void*)>("g_type_name_from_instance");
  const auto selectedPrinter = Lookup<void* (*)(void*)>("gtk_print_unix_dialog_get_selected_printer");
  const auto printerName = Lookup<const char* (*)(void*)>("gtk_printer_get_name");
  const auto respond = Lookup<void (*)(void*, int)>("gtk_dialog_response");
  std::string strPrinter;
  CToplevelList* pList = listToplevels();
  for (CToplevelList* p = pList; p && strPrinter.empty(); p = p->pNext)
  {
    const char* pszType = typeName(p->pData);
    if (!pszType || std::strcmp(pszType, "GtkPrintUnixDialog") != 0)
      continue;
    if (void* pPrinter = selectedPrinter(p->pData))
    {
      strPrinter = printerName(pPrinter);
      respond(p->pData, kResponseOk);
    }
  }
  freeList(pList);
  return strPrinter;
}
} // namespace

void AimAtPrintToFile(wxPrintData& data, const std::string& strPdfPath)
{
  // The file printer's name as the print framework gives it untranslated; its settings also say
  // where the file goes and that it is a PDF.
  data.SetPrinterName("Print to File");
  data.ConvertToNative();
  auto* pNative = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  if (!pNative)
    throw std::runtime_error("the print data has no print settings of the toolkit");
  const auto setSetting = Lookup<void (*)(void*, const char*, const char*)>("gtk_print_settings_set");
  setSetting(pNative->GetPrintConfig(), "output-uri", ("file://" + strPdfPath).c_str());
  setSetting(pNative->GetPrintConfig(), "output-file-format", "pdf");
}

struct CPrintDialogConfirmer::CPoll
{
  wxTimer timer;
};

CPrintDialogConfirmer::CPrintDialogConfirmer() : m_pPoll(std::make_unique<CPoll>())
{
  m_pPoll->timer.Bind(wxEVT_TIMER,
                      [this](wxTimerEvent&)
                      {
                        m_strPrinter = PressPrintWhenReady();
                        if (!m_strPrinter.empty())
                          m_pPoll->timer.Stop();
                      });
  m_pPoll->timer.Start(100);
}

CPrintDialogConfirmer::~CPrintDialogConfirmer() = default;
