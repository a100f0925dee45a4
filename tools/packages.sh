# The Debian packages that tools/run and tools/test need; both source this file.

build_packages=(
    g++ cmake ninja-build pkg-config
    libcairo2-dev libx11-dev libfontconfig-dev libfreetype-dev libpng-dev libjpeg-dev libgif-dev
    fonts-dejavu-core fonts-droid-fallback tzdata xdg-utils iputils-ping wget
)

test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev python3
    xvfb xdotool xclip x11-apps x11-utils x11-xkb-utils openbox imagemagick poppler-utils tidy
    shared-mime-info desktop-file-utils
)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
