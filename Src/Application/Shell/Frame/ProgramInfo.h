// The program's names and version, as the frame, the about box and the status bar show them.
#pragma once

inline constexpr const char* kProgramName = "Ksar";          // the executable and the profile's name
inline constexpr const char* kProgramDisplayName = "Norvik"; // the name the user sees
inline constexpr const char* kProgramVersion = "1.0.0";

// The version the status bar and the about box show.
inline const char* GetProgramVersion()
{
  return kProgramVersion;
}
