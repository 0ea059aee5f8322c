// CEnvRegist: the numbered program settings (integers, doubles and texts) kept in the Host profile,
// with the defaults of the settings the program uses.
#pragma once

#include "String.h"
#include "Types.h"

class CProfileStore;

// clang-format off
// Integer settings: 0 set up (0 = never), 1 canvas display flag (1), 3 crosshair size in percent (0),
// 4 tooltips (1), 6 page-library status messages (1), 15 autosave (0). Double setting 2: canvas
// value (1.0). Texts: 0 the program folder, 2 the font folder (empty).
// clang-format on
class CEnvRegist
{
public:
  // Works on the given profile, or on the application's profile (AfxGetApp) when null.
  explicit CEnvRegist(CProfileStore* profile = nullptr);

  // The stored value of setting n; when it was never stored, the program's default of n, or def for a
  // number without one.
  int LoadEnvInt(int n, int def = 0) const;
  double LoadEnvDouble(int n, double def = 0.0) const;
  // The stored text n; when never stored, the program's default (text 0: the program's resource
  // folder; others empty).
  CString LoadEnvText(int n) const;
  // FALSE when the profile could not be written.
  BOOL SaveEnvInt(int n, int value);
  BOOL SaveEnvDouble(int n, double value);
  BOOL SaveEnvText(int n, const CString& text);

  // The program's default of an integer or double setting; FALSE when n has none.
  static BOOL GetDefaultInt(int n, int& value);
  static BOOL GetDefaultDouble(int n, double& value);

private:
  CProfileStore& Store() const;

  CProfileStore* m_pProfile;
};
