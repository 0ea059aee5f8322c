// Leak-sanitizer suppressions of the suites that render text (canvas renderer, workbook pictures,
// calculation chapters): fontconfig keeps parts of its configuration, parsed once on pango's
// start-up thread, for the whole process.
extern "C" const char* __lsan_default_suppressions()
{
  return "leak:libfontconfig.so\n";
}
