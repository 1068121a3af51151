#!/usr/bin/env bash
# Sets up and starts the editor: installs the Debian packages that are missing, builds
# the editor with the libraries (all that "cmake --install build" installs) and runs it
# (arguments go to it). On its first start the editor makes its
# profile ($XDG_CONFIG_HOME/Corvessa/KWZDrask Editor.ini) and an empty user-defined
# database ($XDG_DATA_HOME/kwzdrask/userdefined.db), and never replaces either.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/install-deps.sh"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build -j "$(nproc)" --target kwz_deliverables
exec "$root/build/bin/kwzdrask-editor" "$@"
