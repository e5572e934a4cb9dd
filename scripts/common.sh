# Shared by the scripts in this folder. Sourcing it moves to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libjpeg-dev fonts-liberation)
test_packages=(libgtest-dev libgif-dev libstb-dev xvfb xauth xdotool)

fail() {
    echo "$*" >&2
    exit 1
}

# Installs those of the given Debian packages that are missing.
need_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here, so nothing is installed for you." >&2
        echo "This needs your system's counterparts of these Debian packages: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Please run as root: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [CMAKE_OPTION...]
build() {
    cmake --log-level=WARNING --preset "$@" >/dev/null
    cmake --build --preset "$1"
}
