#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Vantorel need, and only those
# that are missing. Needs root (or sudo) when something is missing.
set -euo pipefail

# Besides the build and the tests: qt6-wayland for the window on a Wayland session, xdg-utils to
# open a folder for the user, xprop (x11-utils) for the end-to-end tests, lintian,
# desktop-file-utils and appstream for the package's checks, and rsvg-convert (librsvg2-bin)
# for scripts/make-images.py; poppler-cpp, libarchive and uchardet for reading documents,
# compressed files and other encodings; Qt's translation tools and Qt's own translations, and
# a Chinese font for the test that lays the window out in each language; FUSE
# and bindfs for the tests of a file system that stops answering; D-Bus for the file manager's
# "show in folder" call, and python3-gi for the tests' stand-in file manager; the compressors,
# poppler-utils, ripgrep and hyperfine that the tests and the bench compare with; for the tests
# only, qpdf to encrypt a PDF and procps (pgrep) to find the PDF helpers; ccache for quick
# rebuilds.
packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev libglx-dev
          fontconfig xvfb xauth xdotool xclip imagemagick locales
          clang libclang-rt-14-dev
          qt6-wayland xdg-utils x11-utils
          lintian desktop-file-utils appstream librsvg2-bin
          libpoppler-cpp-dev libarchive-dev libuchardet-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n linguist-qt6 fonts-wqy-microhei
          fuse3 bindfs dbus python3-dbus python3-gi
          zip unzip gzip bzip2 xz-utils zstd poppler-utils ripgrep hyperfine ccache
          qpdf procps "$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
