#pragma once
// Where the desktop game's files lie. An installed program
// (<prefix>/bin/ninerooms) finds them beside it, in <prefix>/share/ninerooms:
// the assets, the pictures built from their SVG sources, the pages shipped
// with the game and the window's icon. A program in its build folder uses
// the sources' assets and what the build made (pictures, pages, icon).

#include <string>

namespace nr {

struct DataDirs {
  std::string assets;    // holds scenes/, texts/, sound/
  std::string pictures;  // the pictures built from assets/art/ (empty: the build's own folder)
  std::string pages;     // holds about.html
  std::string icon;      // the window's icon (a PNG)
};

// For the program at that path (empty: this process's own program).
DataDirs FindDataDirs(const std::string& program = {});

// A folder as the address a browser opens it by ("file:///usr/share/ninerooms/pages/").
std::string FileAddress(const std::string& folder);

}  // namespace nr
