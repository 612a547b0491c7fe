#include "app/DataDirs.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace nr {

DataDirs FindDataDirs(const std::string& program) {
  std::error_code ec;
  // On Linux this link names the running executable; if it cannot be read, ec is set and the
  // build's paths are used.
  fs::path self = program.empty() ? fs::read_symlink("/proc/self/exe", ec) : fs::path(program);
  if (!ec && !self.empty()) {
    const fs::path share =
        fs::weakly_canonical(fs::absolute(self, ec).parent_path() / ".." / "share" / "ninerooms", ec);
    // The scenes folder is the proof of an installation: /usr/bin/ninerooms looks for
    // /usr/share/ninerooms/assets/scenes.
    if (!ec && fs::is_directory(share / "assets" / "scenes", ec))
      return {(share / "assets").string(), (share / "pictures").string(), (share / "pages").string(),
              (share / "icon.png").string()};
  }
  return {NR_ASSET_DIR, "", std::string(NR_BUILD_DATA_DIR) + "/pages", std::string(NR_BUILD_DATA_DIR) + "/icon.png"};
}

// Every byte but letters, digits and -._~/ is percent-encoded, so a folder
// with spaces still makes one plain address.
std::string FileAddress(const std::string& folder) {
  std::error_code ec;
  std::string address = "file://";
  // The byte must be unsigned: a negative char would make c >> 4 a negative index into kHex. A
  // space, 0x20, becomes %20.
  for (unsigned char c : fs::absolute(folder, ec).lexically_normal().string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      address += static_cast<char>(c);
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      address += '%';
      address += kHex[c >> 4];
      address += kHex[c & 15];
    }
  }
  if (address.back() != '/') address += '/';
  return address;
}

}  // namespace nr
