# Shared by ./play and ./check, which source it from the project's root: installs what is missing, and builds.

say() { printf 'kelmora: %s\n' "$*" >&2; }

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

has_node() {
    command -v npm >/dev/null && command -v node >/dev/null && [ "$(node --version | tr -d v | cut -d. -f1)" -ge 18 ]
}

# wanted_packages play|check
wanted_packages() {
    local drop='/^\[check\]/d'
    [ "$1" = check ] || drop='/^\[check\]/,$d'
    sed -e '/^#/d' -e "$drop" tools/setup/debian-packages.txt
}

missing_packages() {
    local wanted installed
    wanted=$(wanted_packages "$1")
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' || true)
    grep -vxF -e "$installed" <<<"$wanted" || true
    has_node || printf 'nodejs\nnpm\n'
}

install_system_packages() {
    local missing tool sudo=()
    if ! is_debian_12; then
        # Package names differ here, so only the tools are looked for; CMake names any library that it lacks.
        missing=$(for tool in clang++-19 cmake ninja pkg-config; do command -v "$tool" >/dev/null || echo "$tool"; done)
        has_node || missing+=" node (18 or later, with npm)"
        [ -n "$missing" ] || return 0
        say "missing: $(xargs <<<"$missing")"
        say "install them and your system's equivalents of: $(wanted_packages "$1" | xargs)"
        exit 1
    fi
    missing=$(missing_packages "$1" | xargs)
    [ -n "$missing" ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { say "as root, run: apt-get install $missing"; exit 1; }
        sudo=(sudo)
    fi
    say "installing${sudo[*]:+ through sudo}: $missing"
    "${sudo[@]}" apt-get update -q >&2
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends $missing >&2
}

install_npm_packages() {
    local stamp=node_modules/.installed-lock
    cmp -s package-lock.json "$stamp" && return 0
    say "installing the asset build's npm packages"
    npm ci --no-audit --no-fund >&2
    cp package-lock.json "$stamp"
}

# prepare play|check PRESET
prepare() {
    install_system_packages "$1"
    install_npm_packages
    [ -f "build/$2/build.ninja" ] || cmake --preset "$2" >&2
    cmake --build --preset "$2" >&2
}
