// CEnvRegist: the numbered program settings in the profile section "Settings", entries "Env<n>",
// "EnvDouble<n>" and "EnvText<n>".
#include "EnvRegist.h"

#include "Numbers.h"
#include "Profile.h"
#include "ProgramFolders.h"
#include "WinApp.h"

#include <cmath>

namespace
{

// Three families of numbered settings share one profile section, and the prefix keeps them apart:
// Env2 and EnvDouble2 are different settings. A load returns the stored entry if there is a usable
// one and otherwise a default, while a save writes through to the store.
constexpr const char* kSection = "Settings";

struct IntDefault
{
  int n;
  int value;
};

// clang-format off
constexpr IntDefault kIntDefaults[] = {
  {0, 0},  // set up (0 = never)
  {1, 1},  // canvas display flag
  {3, 0},  // crosshair size in percent
  {4, 1},  // tooltips
  {6, 1},  // page-library status messages
  {15, 0}, // autosave
};
// clang-format on

CString EntryName(const char* kind, int n)
{
  CString name;
  name.Format("%s%d", kind, n);
  return name;
}

} // namespace

CEnvRegist::CEnvRegist(CProfileStore* profile) : m_pProfile(profile) {}

CProfileStore& CEnvRegist::Store() const
{
  // The application is looked up on each call, so an object built with null follows whichever one
  // is current. A given profile is not owned and must outlive this object.
  return m_pProfile ? *m_pProfile : AfxGetApp()->GetProfileStore();
}

BOOL CEnvRegist::GetDefaultInt(int n, int& value)
{
  for (const IntDefault& d : kIntDefaults)
    if (d.n == n)
    {
      value = d.value;
      return TRUE;
    }
  return FALSE;
}

BOOL CEnvRegist::GetDefaultDouble(int n, double& value)
{
  if (n != 2)
    return FALSE;
  value = 1.0;
  return TRUE;
}

int CEnvRegist::LoadEnvInt(int n, int def) const
{
  const CString entry = EntryName("Env", n);
  if (!Store().HasEntry(kSection, entry))
  {
    // The program's default beats the caller's: with nothing stored, LoadEnvInt(4, 0) gives 1,
    // while LoadEnvInt(5, 7) gives 7.
    int value = def;
    GetDefaultInt(n, value);
    return value;
  }
  return static_cast<int>(Store().GetInt(kSection, entry, def));
}

double CEnvRegist::LoadEnvDouble(int n, double def) const
{
  double value = def;
  GetDefaultDouble(n, value);
  const CString entry = EntryName("EnvDouble", n);
  if (!Store().HasEntry(kSection, entry))
    return value;
  const CString text = Store().GetString(kSection, entry);
  char* end = nullptr;
  // Overflowing text such as "1e999" parses to infinity, which is why the result is also tested
  // for being finite.
  const double stored = _tcstod(text.GetString(), &end);
  // A text that is not a number keeps the default.
  if (end == text.GetString() || !std::isfinite(stored))
    return value;
  return stored;
}

CString CEnvRegist::LoadEnvText(int n) const
{
  const CString entry = EntryName("EnvText", n);
  if (Store().HasEntry(kSection, entry))
    return Store().GetString(kSection, entry);
  return n == 0 ? GetResourceFolder() : CString();
}

BOOL CEnvRegist::SaveEnvInt(int n, int value)
{
  return Store().WriteInt(kSection, EntryName("Env", n), value);
}

BOOL CEnvRegist::SaveEnvDouble(int n, double value)
{
  // Refusing before the write leaves an earlier stored value in place.
  if (!std::isfinite(value))
    return FALSE;
  CString text;
  // Seventeen significant digits bring back the same double: 0.1 is written as
  // 0.10000000000000001.
  text.Format("%.17g", value);
  return Store().WriteString(kSection, EntryName("EnvDouble", n), text);
}

BOOL CEnvRegist::SaveEnvText(int n, const CString& text)
{
  return Store().WriteString(kSection, EntryName("EnvText", n), text);
}
