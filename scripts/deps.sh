# Installs the Debian packages named in the arguments that are missing.
# Sourced by the other scripts.
install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# qt6-wayland: the game runs as a native client in a Wayland session.
BUILD_PACKAGES=(cmake g++ make ccache pkg-config qt6-base-dev qt6-svg-dev libqt6svg6
                libgl-dev fonts-dejavu-core fonts-liberation2 qt6-translations-l10n qt6-wayland
                qt6-l10n-tools qt6-tools-dev)
# What cpack needs for the Debian package (dpkg-shlibdeps), and what checks it.
PACKAGE_PACKAGES=(dpkg-dev file)
PACKAGE_CHECK_PACKAGES=(lintian appstream desktop-file-utils weston)
# The browser version: emscripten, and what finishes the built page (app
# icons rendered from the SVG icon, compressed copies) and serves it.
WEB_PACKAGES=(cmake make emscripten python3 nodejs librsvg2-bin gzip brotli)
# Window managers the secondary windows' focus is tested under.
WINDOW_MANAGER_PACKAGES=(openbox metacity)
