// Writes the default border file (the code border as a ".dgk") to the path given on the command line.
#include "ZorazBorder.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeBorderFile <output.dgk>\n";
    return 2;
  }
  try
  {
    const std::filesystem::path parent = std::filesystem::path(argv[1]).parent_path();
    if (!parent.empty())
      std::filesystem::create_directories(parent);
    WriteBorderFile(MakeCodeBorderA1(), argv[1]);
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeBorderFile: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
