// Leak-sanitizer suppressions of the workbook tests, which render pictures: fontconfig keeps
// parts of its configuration, parsed once on pango's start-up thread, for the whole process.
extern "C" const char* __lsan_default_suppressions()
{
  return "leak:libfontconfig.so\n";
}
