#!/usr/bin/env bash
# Installs the Debian packages the game needs, skipping what is already there.
# Sourced by scripts/play, scripts/test and scripts/fuzz.
NR_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-wqy-microhei nlohmann-json3-dev
  librsvg2-bin webp python3
)
# The install check validates the menu entry and the AppStream metadata;
# clang compiles the Release build a second time; clang-format checks the
# sources' layout.
NR_TEST_PACKAGES=(libgtest-dev libgmock-dev googletest libbenchmark-dev desktop-file-utils appstream clang clang-format)
# Fuzzing (scripts/fuzz): clang with libFuzzer and the sanitizer runtimes.
NR_FUZZ_PACKAGES=(clang libclang-rt-dev)
# The browser build (scripts/web) and its tests: emcc, the font subsetter
# (brotli for WOFF2), the icon's and pictures' renderers, gzip and brotli for
# the precompressed files, node for the wasm tests, the browser for the page's test.
NR_WEB_PACKAGES=(emscripten node-acorn fonttools python3-brotli fonts-wqy-microhei nlohmann-json3-dev googletest cmake
  librsvg2-bin webp python3 gzip brotli)
NR_WEB_TEST_PACKAGES=(chromium)
NR_PLAYWRIGHT_VERSION=1.66.1
NR_WEB_FONT=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc

nr_install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "== packages: all ${#@} in place"
    return 0
  fi
  echo "== packages: installing ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install ${missing[*]}" >&2; return 1; }
    sudo=sudo
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
